/*
 * Keeps one process-wide map from C++ type to class path, written as registries add classes and
 * read back by type; an unrecorded type gives an empty string.
 */
#include "platform/base/ClassRegistry.h"

#include <typeindex>
#include <unordered_map>

namespace platform {

namespace {
std::unordered_map<std::type_index, QString>& paths()
{
    static std::unordered_map<std::type_index, QString> map;
    return map;
}
} // namespace

QString registeredClassPath(const std::type_info& type)
{
    auto it = paths().find(type);
    return it == paths().end() ? QString() : it->second;
}

void recordClassPath(const std::type_info& type, const QString& path)
{
    paths()[type] = path;
}

} // namespace platform
