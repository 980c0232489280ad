#pragma once

#include <QList>
#include <QPointF>
#include <QString>

// A phone as the stand-in library draws it, in millimetres: its body, the
// radius of its corners and of its camera hole.
struct PhoneShape
{
    QString name;
    double width;
    double height;
    double radius;
    double holeRadius;
};

// Film cutting: knife cuts ("Z-1") of the outline and the camera hole, each
// lifted with "Z0", under a comment naming the phone.
QList<QString> filmJob(const PhoneShape &phone);
// The same with a CJK comment and a cut written in lower case.
QList<QString> filmJobWithLowerCase(const PhoneShape &phone);
// One straight cut along X: a job without Y words.
QList<QString> filmJobWithoutY(double length);
// Glue removal: the outline burnt with dynamic power ("M4", "S" per move,
// "F"), the lens ring as one full circle ("M3", "G2 X Y I J S") and "M5".
QList<QString> glueJob(const PhoneShape &phone, int power);
// Glue removal of a whole back: one burnt row per `rows`, back and forth.
QList<QString> glueHatchJob(const PhoneShape &phone, int rows);
