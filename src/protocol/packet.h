// A packet of any type, for the code between the connection and the handler that knows the type.
#pragma once

#include "protocol/command.h"

#include <any>
#include <typeindex>

namespace mj {

class Packet {
public:
    /// A command for which there is no record.
    explicit Packet(Command command) : m_command(command) {}
    template <class P>
    Packet(Command command, P record) : m_command(command), m_record(std::move(record)) {}

    Command command() const { return m_command; }
    bool hasRecord() const { return m_record.has_value(); }
    /// The record's type; that of `void` without one.
    std::type_index type() const { return m_record.type(); }

    /// The record if it is a `P`, else null.
    template <class P>
    P* as() {
        return std::any_cast<P>(&m_record);
    }
    template <class P>
    const P* as() const {
        return std::any_cast<P>(&m_record);
    }

private:
    Command m_command;
    std::any m_record;
};

} // namespace mj
