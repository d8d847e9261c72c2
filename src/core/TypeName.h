#pragma once

#include <string>
#include <typeinfo>

namespace tez {

// The name of a class without its namespaces, as "AuthManager".
std::string TypeName(const std::type_info& type);

}  // namespace tez
