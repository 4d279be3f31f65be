// Reading and writing of JSON text: the only file that sees the JSON library, which is slow to compile.
#include "base/json.h"

#include <nlohmann/json.hpp>

namespace mj {
namespace {

using Library = nlohmann::ordered_json;

std::string& lastError() {
    thread_local std::string reason;
    return reason;
}

} // namespace

/// Builds a `Json` from the parser's events, whose names are the library's.
struct JsonCodec {
    std::vector<Json> open;
    Json result;
    /// Where the first name given twice lies, for a reader that asks.
    std::vector<Json::Step>* repeated = nullptr;

    bool null() { return add({}); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(std::int64_t value) { return add(value); }
    bool number_unsigned(std::uint64_t value) {
        return std::in_range<std::int64_t>(value) ? add(value) : add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return add(value); }
    bool string(std::string& value) { return add(std::move(value)); }
    bool binary(Library::binary_t&) { return false; }
    bool start_object(std::size_t) { return begin(Json::object()); }
    bool start_array(std::size_t) { return begin(Json::array()); }
    bool end_object() { return end(); }
    bool end_array() { return end(); }
    bool key(std::string& name) {
        open.back().m_keys.push_back(std::move(name));
        return true;
    }
    // The library's own text quotes the input, which may hold a secret.
    bool parse_error(std::size_t position, const std::string&, const std::exception&) {
        lastError() = "Syntax error at byte " + std::to_string(position);
        return false;
    }

    bool add(Json value) {
        if (open.empty())
            result = std::move(value);
        else
            open.back().m_items.push_back(std::move(value));
        return true;
    }

    bool begin(Json container) {
        if (open.size() >= Json::kMaxDepth) {
            lastError() = "Nested too deeply";
            return false;
        }
        open.push_back(std::move(container));
        return true;
    }

    bool end() {
        Json container = std::move(open.back());
        open.pop_back();
        if (container.isObject()) {
            auto dropped = container.closeObject();
            if (dropped && repeated && repeated->empty()) {
                // The steps of the containers that hold this one: into an object by its last name, into an array
                // by the position that this one takes.
                for (const Json& outer : open) {
                    if (outer.isObject())
                        repeated->emplace_back(outer.m_keys.back());
                    else
                        repeated->emplace_back(outer.m_items.size());
                }
                repeated->emplace_back(std::move(*dropped));
            }
        }
        return add(std::move(container));
    }

    static Library toLibrary(const Json& value) {
        switch (value.m_kind) {
        case Json::Kind::Null: return nullptr;
        case Json::Kind::Flag: return value.m_integer != 0;
        case Json::Kind::Integer: return value.m_integer;
        case Json::Kind::Real: return value.m_real;
        case Json::Kind::Text: return value.m_text;
        case Json::Kind::Array:
        case Json::Kind::Object: break;
        }
        if (value.isArray()) {
            Library container = Library::array();
            auto& items = container.get_ref<Library::array_t&>();
            items.reserve(value.size());
            for (const Json& item : value.m_items) items.push_back(toLibrary(item));
            return container;
        }
        // The names are known to differ, so each member goes at the end without the library's search for its name.
        Library container = Library::object();
        auto& members = container.get_ref<Library::object_t&>();
        members.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i)
            members.emplace_back(value.m_keys[i], toLibrary(value.m_items[i]));
        return container;
    }
};

Json Json::decode(std::string_view text) {
    std::vector<Step> ignored;
    return decode(text, ignored);
}

Json Json::decode(std::string_view text, std::vector<Step>& repeated) {
    repeated.clear();
    JsonCodec codec{.repeated = &repeated};
    if (!Library::sax_parse(text, &codec, Library::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true))
        return {};
    if (codec.result.isObject() || codec.result.isArray()) return std::move(codec.result);
    lastError() = "No error message generated";
    return {};
}

const std::string& Json::errorString() {
    return lastError();
}

std::string Json::encode(int indent) const {
    return JsonCodec::toLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

} // namespace mj
