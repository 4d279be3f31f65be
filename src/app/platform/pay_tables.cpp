/*
 * Returns the manager's own tables by reference, so changes made through it persist.
 */
#include "app/platform/pay_tables.h"

#include "app/platform/platform_manager.h"

namespace mj {

UnitePayTables& unitePayTables() {
    return PlatformManager::getInstance().payTables();
}

} // namespace mj
