#pragma once

// The two sums of a project's expense lines of one type.
struct Totales {
    double Total1 = 0.0; // amounts
    double Total2 = 0.0; // amounts charged to the project

    bool operator==(const Totales &) const = default;
};
