/*
 * Joins the adapter's tag and the given text into one log line.
 */
#include "services/StoreAdapterBase.h"

#include "foundation/DebugLogger.h"

void StoreAdapterBase::LogInitListener(const char* what) const {
    Orvo::UI::DebugLogger::Instance().Log(tag + what);
}
