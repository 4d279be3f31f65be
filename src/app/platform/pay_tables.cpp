#include "app/platform/pay_tables.h"

namespace mj {

UnitePayTables& unitePayTables() {
    static UnitePayTables tables;
    return tables;
}

} // namespace mj
