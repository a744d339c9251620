/*
 * Computes the wait before the next following load from the last edit's time and any load in
 * flight.
 */
#include "preview/followschedule.h"

#include <algorithm>

namespace qm::preview {

qint64 FollowSchedule::wait(qint64 now) const
{
    if (!m_pending)
        return -1;
    const qint64 quiet = std::max<qint64>(0, m_lastEdit + m_quiet - now);
    if (!m_inFlight)
        return quiet;
    const qint64 limit = m_loadStart + m_limit - now;
    // Once the limit has passed, the unreported load stops counting and only the quiet spell
    // remains.
    return limit <= 0 ? quiet : std::max(quiet, limit);
}

} // namespace qm::preview
