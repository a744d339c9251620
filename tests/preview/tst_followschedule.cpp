// When a preview that follows typing loads again: after the quiet spell, one load at a time, and a
// lost end-of-load notice holding nothing back for ever.
#include "preview/followschedule.h"

#include <gtest/gtest.h>

using qm::preview::FollowSchedule;

TEST(FollowSchedule, WaitsForAQuietSpellAfterTheLastEdit)
{
    FollowSchedule s(100, 5000);
    EXPECT_EQ(s.wait(0), -1); // nothing changed: nothing to load
    s.edited(1000);
    EXPECT_EQ(s.wait(1000), 100);
    s.edited(1060); // typing on moves the load back
    EXPECT_EQ(s.wait(1100), 60);
    EXPECT_EQ(s.wait(1160), 0);
    EXPECT_EQ(s.wait(9999), 0); // late is still now, never negative
    s.started(1160);
    EXPECT_EQ(s.wait(1200), -1); // the edits are in the load
}

TEST(FollowSchedule, EditsDuringALoadMakeOneLoadRightAfterIt)
{
    FollowSchedule s(100, 5000);
    s.edited(0);
    s.started(100);
    s.edited(150);
    s.edited(170);
    // In flight: the next load waits for the end however quiet the text is.
    EXPECT_GT(s.wait(400), 0);
    s.finished();
    EXPECT_EQ(s.wait(400), 0);
    s.started(400);
    s.finished();
    EXPECT_EQ(s.wait(500), -1);
}

TEST(FollowSchedule, ALoadWhoseEndIsNeverReportedStopsHoldingBackAtTheLimit)
{
    FollowSchedule s(100, 5000);
    s.edited(0);
    s.started(100);
    s.edited(200);
    EXPECT_EQ(s.wait(300), 4800); // until the limit of the load started at 100
    EXPECT_EQ(s.wait(5100), 0);
    s.started(5100); // a new load replaces the lost one
    EXPECT_TRUE(s.inFlight());
    EXPECT_FALSE(s.pending());
}

TEST(FollowSchedule, ResetForgetsPendingEditsAndTheLoadInFlight)
{
    FollowSchedule s(100, 5000);
    s.edited(0);
    s.started(100);
    s.edited(200);
    s.reset();
    EXPECT_FALSE(s.inFlight());
    EXPECT_EQ(s.wait(300), -1);
    s.edited(300); // the same quiet spell as before
    EXPECT_EQ(s.wait(300), 100);
}
