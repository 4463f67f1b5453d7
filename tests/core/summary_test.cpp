// The problem summary caption and when the title label takes it.
#include <gtest/gtest.h>

#include "support/window_fixture.h"

namespace fluvane {
namespace {

using testing::WindowTest;

TEST_F(WindowTest, TitleSetAndShownStopsEverySummary) {
  w->TitleSet = 1;
  w->lblStudentID->SetCaption("Lab 3: shocks");
  w->ShowProblemSummary();
  EXPECT_EQ(w->lblStudentID->Caption(), "Lab 3: shocks");
  w->SoundWaveMode = 1;
  w->ShowProblemSummary();
  EXPECT_EQ(w->lblStudentID->Caption(), "Lab 3: shocks");
  // A title equal to the layout's caption is replaced all the same.
  w->lblStudentID->SetCaption(w->TitleDefault);
  w->ShowProblemSummary();
  EXPECT_TRUE(w->lblStudentID->Caption().startsWith("R+ amplitude = 1.0,     R- amplitude = 0.0"));
}

TEST_F(WindowTest, SoundWaveTextWhateverTheList) {
  w->SoundWaveMode = 1;
  w->NSelected = 5;
  w->StudentName = "Ann";
  w->ShowProblemSummary();
  EXPECT_EQ(w->lblStudentID->Caption(),
            "R+ amplitude = 1.0,     R- amplitude = 0.0,     R0 amplitude = 0.0,     "
            "average velocity, u0 = -1.0     " + clock->date + "    " + clock->time + "    Ann");
}

TEST_F(WindowTest, OtherListSizesKeepTheCaption) {
  w->lblStudentID->SetCaption("previous summary");
  w->NSelected = 5;
  w->ShowProblemSummary();
  EXPECT_EQ(w->lblStudentID->Caption(), "previous summary");
}

TEST_F(WindowTest, TwoStateText) {
  // Entries 2, 3 and 5 of a two-state list: last left cell, first right cell, right end.
  w->NSelected = 4;
  w->SelectedRho(2) = 1;
  w->SelectedP(2) = 1;
  w->SelectedVX(2) = 0.75;
  w->SelectedCell(3) = 121;  // left edge 0.3
  w->SelectedRho(5) = 0.125;
  w->SelectedP(5) = 0.1;
  w->SelectedVX(5) = 0;
  w->TStop = 0.2;
  w->StudentName = "";
  w->ShowProblemSummary();
  EXPECT_EQ(w->lblStudentID->Caption(),
            "RhoL = 1.0,     PL = 1.0,     UxL = 0.75,     XL = 0.0,     XJump = 0.3,       "
            "Gamma = 1.4,       " + clock->date + "   " + clock->time + "\r\n" +
            "RhoR = 0.125,     PR = 0.1,     UxR = 0.0,     XR = 1.0,     TStop = 0.2,       ");
}

TEST_F(WindowTest, EntryCellOffTheGridIsReadAtTheNearestEdge) {
  w->SelectedCell(3) = 99999;
  w->ShowProblemSummary();
  EXPECT_TRUE(w->lblStudentID->Caption().contains("XJumpL = 1.0"));
}

}  // namespace
}  // namespace fluvane
