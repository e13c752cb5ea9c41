/*
 * Gives the board tests an empty board and short ways to place blocks and look at cells; snapshot
 * copies the cells and the slots, so a test can compare the state before and after a step.
 */
#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "board/Board.h"

class BoardFixture : public testing::Test {
protected:
    using Type = qx::Group::Type;

    /* Cells and slots are shared by all boards, and a new Board keeps the old slots, so this reset
       is what separates the tests. */
    BoardFixture() { board.resetBoard(); }

    /* The end is exclusive: with 8 columns, place(1, 2, 3) fills cells 10, 11 and 12. */
    int place(int row, int column, int length, int color = qx::kGreen, Type type = Type::Word) {
        const int from = row * kBoardCols + column;
        return board.addTilesGroup(from, from + length, color, type)->getGroupId();
    }

    const std::vector<int>& cellsOf(int id) const { return board.getGroup(id)->tiles; }

    static const qx::Tile& cell(int index) { return qx::Board::getTilesData()[index]; }

    static auto snapshot() {
        return std::pair(std::vector(qx::Board::getTilesData(), qx::Board::getTilesData() + qx::kCellCount),
                         std::vector(qx::Board::getGroupsData(), qx::Board::getGroupsData() + qx::kCellCount));
    }

    qx::Board::CellLists cellLists() const {
        qx::Board::CellLists lists;
        for (int id : board.getAllGroupIds()) lists[id] = cellsOf(id);
        return lists;
    }

    qx::Board board;
};
