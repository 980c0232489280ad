/*
 * Turns machine model numbers into names, settings prefixes and clamp rules. The name list is
 * indexed by the enum's value, so a new model needs its name at the same position and a matching
 * kCount.
 */
#include "machinetype.h"

#include "workmode.h"

namespace MachineTypes {

QStringList displayNames()
{
    return {QStringLiteral("Default"), QStringLiteral("H2"), QStringLiteral("L2"),
            QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W2MAX"),
            QStringLiteral("Tiko"), QStringLiteral("Skink"), QStringLiteral("KERU_T5"),
            QStringLiteral("KERU_H2"), QStringLiteral("KERU_T3MAX"), QStringLiteral("YQB"),
            QStringLiteral("N8")};
}

QString displayName(MachineType type)
{
    return displayNames().value(int(type), QStringLiteral("Default"));
}

QString cameraPrefix(int type)
{
    // Comes before at(), which needs an index inside the list; 0 leaves here with the same name
    // its entry holds.
    if (type < 1 || type >= kCount)
        return QStringLiteral("Default");
    if (type == int(MachineType::Skink))
        return QStringLiteral("Skinq");
    return displayNames().at(type);
}

MachineType fromInt(int value)
{
    return value >= 0 && value < kCount ? MachineType(value) : MachineType::Default;
}

bool hasClamp(MachineType type)
{
    return type == MachineType::W2 || type == MachineType::W2MAX || type == MachineType::N8;
}

bool clampButtonsVisible(bool requested, int workMode)
{
    // Any other mode number passes, even one WorkMode does not define.
    return requested && workMode != WorkMode::Choose && workMode != WorkMode::FilmCutting;
}

} // namespace MachineTypes
