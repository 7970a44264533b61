#pragma once

// The step between two marks of a chart's axis, or between two labels left
// on a crowded one: a round number, so that the marks read at a glance.

// 1, 2, 5, 10, 20, 50, ...: the smallest of them not below `least`, and at
// most 2000000000, the largest of them an int holds.
int axisStep(double least);
