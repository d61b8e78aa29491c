#include "platform/db/TUpdateSQL.h"

namespace zeldu {

TStrings& TUpdateSQL::SQL(TUpdateKind kind) {
    switch (kind) {
        case TUpdateKind::ukInsert:
            return insertSQL_;
        case TUpdateKind::ukDelete:
            return deleteSQL_;
        case TUpdateKind::ukModify:
            break;
    }
    return modifySQL_;
}

const TStrings& TUpdateSQL::SQL(TUpdateKind kind) const { return const_cast<TUpdateSQL*>(this)->SQL(kind); }

}  // namespace zeldu
