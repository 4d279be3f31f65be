#include "tools/load/standin_process.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace mj::load {

std::optional<double> residentMib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return std::nullopt;
}

StandinProcess::StandinProcess(const std::string& program, const std::string& dataDirectory, int speed,
                               const std::string& logPath) {
    std::vector<std::string> arguments{program, "--http-port", "0", "--port", "0", "--speed", std::to_string(speed)};
    if (!dataDirectory.empty()) arguments.insert(arguments.end(), {"--data-dir", dataDirectory});

    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe for the stand-in");
    m_pid = fork();
    if (m_pid < 0) throw std::runtime_error("cannot start the stand-in");
    if (m_pid == 0) {
        dup2(output[1], STDOUT_FILENO);
        const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log >= 0) dup2(log, STDERR_FILENO);
        close(output[0]);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(output[1]);

    // Its first line is its address, once it listens.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string line;
    for (char c = 0; std::chrono::steady_clock::now() < deadline;) {
        pollfd ready{output[0], POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) continue;
        if (read(output[0], &c, 1) != 1 || c == '\n') break;
        line += c;
    }
    close(output[0]);
    if (!line.starts_with("http://")) {
        stop();
        throw std::runtime_error("the stand-in did not start; its log is " + logPath);
    }
    m_url = line;
}

StandinProcess::~StandinProcess() {
    stop();
}

int StandinProcess::stop() {
    if (m_pid <= 0) return 0;
    const pid_t pid = std::exchange(m_pid, -1);
    kill(pid, SIGTERM);
    int status = 0;
    for (int waited = 0; waitpid(pid, &status, WNOHANG) == 0; ++waited) {
        if (waited == 300) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace mj::load
