#pragma once

#include <QByteArray>

// Four draws that follow one another, then a line a number short (not a
// draw), then a fifth draw that must not be checked against the fourth.
inline const QByteArray kHandMadeHistory = "期号,日期,平1,平2,平3,平4,平5,平6,特码\n"
                                           "2004001,2004-02-03,05,12,23,34,41,48,07\n"
                                           "2004002,2004-02-05,10,20,30,01,02,03,13\n"
                                           "2004003,2004-02-07,45,44,43,42,41,40,20\n"
                                           "2004004,2004-02-10,09,19,29,39,49,11,32\n"
                                           "2004005,2004-02-12,09,19,29,39,49,11\n"
                                           "2004006,2004-02-14,01,02,03,04,05,06,07\n";
