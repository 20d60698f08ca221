#pragma once
// A set of board cell indexes that remembers the order they were added in and allocates nothing once it has
// grown to the board's size, so the drag preview can fill and empty it on every cell change.
//
// Indexes outside [0, capacity) are refused (Add answers false), so a caller can never mark a cell of some
// other board size.
#include <cstdint>
#include <vector>

class CellIndexSet {
public:
    CellIndexSet() = default;
    explicit CellIndexSet(int cellCount) { Reserve(cellCount); }

    // Makes room for a board of `cellCount` cells; keeps the current members that still fit.
    void Reserve(int cellCount) {
        if (cellCount < 0) cellCount = 0;
        if (static_cast<size_t>(cellCount) > _member.size())
            _member.resize(static_cast<size_t>(cellCount), 0);
        _items.reserve(static_cast<size_t>(cellCount));
    }

    // False when the index is already in, or outside the room made by Reserve.
    bool Add(int index) {
        if (index < 0 || static_cast<size_t>(index) >= _member.size()) return false;
        uint8_t& in = _member[static_cast<size_t>(index)];
        if (in) return false;
        in = 1;
        _items.push_back(index);
        return true;
    }
    void AddAll(const CellIndexSet& other) {
        for (const int i : other._items) Add(i);
    }
    bool Contains(int index) const {
        return index >= 0 && static_cast<size_t>(index) < _member.size() &&
               _member[static_cast<size_t>(index)];
    }
    void Clear() {
        for (const int i : _items) _member[static_cast<size_t>(i)] = 0;
        _items.clear();
    }

    int Count() const { return static_cast<int>(_items.size()); }
    bool Empty() const { return _items.empty(); }
    // The members in the order they were added.
    const std::vector<int>& Items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<uint8_t> _member;
    std::vector<int> _items;
};
