/*
 * Holds at most one patient number; an empty holder means no dose is pending.
 */
#include "consult/DoseLock.h"

namespace marlovex {

bool DoseLock::take(int patientNo) {
    if (holder)
        return false;
    holder = patientNo;
    return true;
}

void DoseLock::release(int patientNo) {
    if (holder == patientNo)
        holder.reset();
}

} // namespace marlovex
