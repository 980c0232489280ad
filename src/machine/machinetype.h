#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// The machine model, as the link recognises it in the firmware's start-up
// banner. The values are stored nowhere, but the jog, homing and layout code
// tests them, so their order is fixed.
enum class MachineType : int {
    Default = 0,
    H2,
    L2,
    W1,
    W2,
    W2MAX,
    Tiko,
    Skink,
    KERU_T5,
    KERU_H2,
    KERU_T3MAX,
    YQB,
    N8,
};

// Carried in QVariants: the main window's property, test data.
Q_DECLARE_METATYPE(MachineType)

namespace MachineTypes {

constexpr int kCount = 13;

// The display names, in the order of the values.
QStringList displayNames();
QString displayName(MachineType type);

// The prefix of the model's camera key set in the settings file. It is the
// display name except for Skink, whose stored calibration has always been kept
// under "Skinq"; any value outside the known models gives "Default".
QString cameraPrefix(int type);
inline QString cameraPrefix(MachineType type) { return cameraPrefix(int(type)); }

MachineType fromInt(int value);   // out of range gives Default

// The models whose bed has a clamp that the window offers buttons for.
bool hasClamp(MachineType type);

// The clamp buttons show only when asked for and only in a laser work mode
// (glue removal or custom engraving).
bool clampButtonsVisible(bool requested, int workMode);

} // namespace MachineTypes
