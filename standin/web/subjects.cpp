/*
 * Gathers the subjects in one list as they register, then adds them to the web API in the order of
 * their names.
 */
#include "standin/web/subjects.h"

#include "standin/web/web_api.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace mj::standin {
namespace {

struct Subject {
    std::string_view name;
    std::function<void(Server& server, WebApi& api)> add;
};

// A local static is built on first use, so a subject may register during static initialisation,
// whichever file is initialised first.
std::vector<Subject>& subjects() {
    static std::vector<Subject> gathered;
    return gathered;
}

} // namespace

bool webSubject(std::string_view name, void (*add)(WebApi& api)) {
    subjects().push_back({name, [add](Server&, WebApi& api) { add(api); }});
    return true;
}

bool webSubject(std::string_view name, void (*add)(Server& server, WebApi& api)) {
    subjects().push_back({name, add});
    return true;
}

void addWebSubjects(Server& server, WebApi& api) {
    std::vector<Subject> ordered = subjects();
    std::ranges::sort(ordered, {}, &Subject::name);
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const Subject& subject = ordered[i];
        // Sorting has put equal names side by side, so comparing neighbours finds every duplicate.
        if (i > 0 && ordered[i - 1].name == subject.name)
            throw std::logic_error("two subjects of the web API are named " + std::string(subject.name));
        // Each subject fills a table of its own: `on` would silently replace a method of the same
        // name, while `take` throws.
        WebApi own;
        subject.add(server, own);
        api.take(std::move(own), subject.name);
    }
}

} // namespace mj::standin
