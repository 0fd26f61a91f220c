/*
 * Derives a readable object name from a type's runtime information, falling back to the raw type
 * name if demangling fails.
 */
#include "data/GenericSingletonClass.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string singletonObjectName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Drop template arguments, then every enclosing namespace or class.
    if (auto lt = full.find('<'); lt != std::string::npos) full.erase(lt);
    // Template arguments go first, so their own "::" cannot match: a::Foo<b::Bar> becomes a::Foo,
    // then Foo.
    if (auto colons = full.rfind("::"); colons != std::string::npos) full.erase(0, colons + 2);
    return full;
}
