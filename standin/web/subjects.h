// The subjects of the web API. Each is one file in this folder that adds its methods.
#pragma once

namespace mj::standin {

class WebApi;

void addLoginMethods(WebApi& api);
void addConfigMethods(WebApi& api);

inline void addWebSubjects(WebApi& api) {
    addLoginMethods(api);
    addConfigMethods(api);
}

} // namespace mj::standin
