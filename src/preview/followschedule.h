// When a preview that follows typing loads the page again: after a short quiet spell following the
// last edit, and never while another load is still in flight (edits made meanwhile are shown by one
// load as soon as it ends). A load that never reports its end stops holding the next one back after
// a limit, so a lost notice cannot stop the preview from following.
#pragma once

#include <QtGlobal>

namespace qm::preview {

// The quiet spell: short enough that writing the copy and loading a local page still show the
// new text well within 300 ms of the last keystroke, long enough that fast typing loads nothing.
inline constexpr int kFollowQuietMs = 120;
// How long a load may hold the next one back when its end is never reported.
inline constexpr int kFollowLoadLimitMs = 10000;

class FollowSchedule {
public:
    explicit FollowSchedule(int quietMs = kFollowQuietMs, int loadLimitMs = kFollowLoadLimitMs)
        : m_quiet(quietMs)
        , m_limit(loadLimitMs)
    {
    }

    // The text changed at time now (milliseconds on any steady clock).
    void edited(qint64 now)
    {
        m_pending = true;
        m_lastEdit = now;
    }
    // Milliseconds to wait before a load should start; 0 means start it now; -1 means none is
    // wanted (nothing changed since the last load started). While a load is in flight this is the
    // time until its limit runs out.
    qint64 wait(qint64 now) const;
    // A load started at time now; the edits so far are in it.
    void started(qint64 now)
    {
        m_pending = false;
        m_inFlight = true;
        m_loadStart = now;
    }
    // The load ended, well or not.
    void finished() { m_inFlight = false; }
    // Forgets everything (following turned off, or the browser went away).
    void reset() { *this = FollowSchedule(m_quiet, m_limit); }

    bool pending() const { return m_pending; }
    bool inFlight() const { return m_inFlight; }

private:
    int m_quiet;
    int m_limit;
    bool m_pending = false;
    bool m_inFlight = false;
    qint64 m_lastEdit = 0;
    qint64 m_loadStart = 0;
};

} // namespace qm::preview
