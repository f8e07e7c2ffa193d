/*
 * Checks the undo list by itself, without an editor: Record adds an entry at the index, Undo and
 * Redo move the index and return the entry passed over, or null at either end. The history only
 * hands out entries; putting the vertices back is left to the caller.
 */
#include "editor/EditHistory.h"

#include <gtest/gtest.h>
#include <string>

namespace kurvano {
namespace {

// A move of one vertex at y = 100. Only x varies, so it tells the entries apart in the tests.
HistoryEntry Step(std::int32_t from, std::int32_t to) {
    return {ChangeKind::MoveVertex, {{from, 100}}, {{to, 100}}};
}

TEST(ChangeText, NamesEveryKindOfChange) {
    const std::pair<ChangeKind, const char*> cases[] = {
        {ChangeKind::AddVertex, "Add vertex"},
        {ChangeKind::MoveVertex, "Move vertex"},
        {ChangeKind::RemoveVertex, "Remove vertex"},
        {ChangeKind::DrawVertices, "Draw vertex"},
        {ChangeKind::OpenVertices, "Open vertices"},
        {ChangeKind::PasteVertices, "Paste vertices"},
        {ChangeKind::RestoreVertices, "Restore vertices"},
        {ChangeKind::LessonVertices, "Lesson set"},
    };
    for (const auto& [kind, text] : cases) {
        EXPECT_EQ(ChangeText(kind), text);
        EXPECT_EQ((HistoryEntry{kind, {}, {}}.Text()), text);
    }
}

TEST(EditHistory, UndoesAndRedoesInOrder) {
    EditHistory history;
    EXPECT_EQ(history.Undo(), nullptr);
    EXPECT_EQ(history.Redo(), nullptr);
    history.Record(Step(10, 20));
    history.Record(Step(20, 30));
    ASSERT_EQ(history.NextUndo(), &history.At(1));

    const HistoryEntry* undone = history.Undo();
    ASSERT_NE(undone, nullptr);
    EXPECT_EQ(undone->After.front().X, 30);
    EXPECT_EQ(history.Index(), 1u);
    // The same entry is now next to redo: undoing moves the index from 2 to 1 and removes nothing.
    EXPECT_EQ(history.NextRedo(), undone);
    EXPECT_EQ(history.Undo()->After.front().X, 20);
    EXPECT_EQ(history.Undo(), nullptr) << "nothing before the first change";
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Redo()->After.front().X, 20);
    EXPECT_EQ(history.Redo()->After.front().X, 30);
    EXPECT_EQ(history.Redo(), nullptr) << "nothing after the last change";
    EXPECT_EQ(history.Count(), 2u);
}

TEST(EditHistory, ARecordAfterAnUndoDropsWhatWasUndone) {
    EditHistory history;
    history.Record(Step(10, 20));
    history.Record(Step(20, 30));
    history.Undo();
    // The index is 1 here, so the new entry takes the place of the step from 20 to 30 and the
    // count stays 2.
    history.Record(Step(20, 40));
    EXPECT_EQ(history.Count(), 2u);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.At(1).After.front().X, 40);
}

TEST(EditHistory, KeepsTheLastThousandChanges) {
    EditHistory history;
    for (std::int32_t i = 0; i < std::int32_t(HistoryLimit) + 5; ++i)
        history.Record(Step(i, i + 1));
    EXPECT_EQ(history.Count(), HistoryLimit);
    EXPECT_EQ(history.Index(), HistoryLimit);
    // Entry i starts at x = i, so with entries 0 to 4 dropped the first one left starts at 5.
    EXPECT_EQ(history.At(0).Before.front().X, 5) << "the five oldest went";
    std::size_t undone = 0;
    while (history.Undo() != nullptr)
        ++undone;
    EXPECT_EQ(undone, HistoryLimit);
}

} // namespace
} // namespace kurvano
