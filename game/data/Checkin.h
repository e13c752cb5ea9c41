#pragma once

/// The coins of one day of the weekly check-in.
class Checkin {
public:
    Checkin(int dayIndex, int currency) : dayIndex_(dayIndex), currency_(currency) {}

    /// Counted from 0.
    int getDayIndex() const { return dayIndex_; }
    int getCurrency() const { return currency_; }

    friend bool operator==(Checkin, Checkin) = default;

private:
    int dayIndex_;
    int currency_;
};
