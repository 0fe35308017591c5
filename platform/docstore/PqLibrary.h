#pragma once
// The libpq functions the document store calls, from the library opened with
// the store's first connection rather than at start
// (engine/util/SharedLibrary.h says why). Call them as `pq->PQstatus(...)` on
// the table get() returns.

#include "engine/util/SharedLibrary.h"

#include <libpq-fe.h>

#define DESKBOUND_PQ_FUNCTIONS(X)                                                                              \
    X(PQclear) X(PQcmdTuples) X(PQconnectdbParams) X(PQerrorMessage) X(PQexecParams) X(PQfinish) X(PQgetlength) \
    X(PQgetvalue) X(PQntuples) X(PQresultErrorMessage) X(PQresultStatus) X(PQsetNoticeProcessor) X(PQstatus)

namespace platform {

struct PqLibrary {
    DESKBOUND_PQ_FUNCTIONS(DESKBOUND_FUNCTION_SLOT)

    // The table, its library opened on the first call from any thread; null
    // when libpq or one of its functions is missing (said once in the log).
    static const PqLibrary* get();
};

} // namespace platform
