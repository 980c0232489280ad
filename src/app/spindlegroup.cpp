#include "spindlegroup.h"

#include "laserpower.h"
#include "sliderbox.h"
#include "styledtoolbutton.h"

#include <QCoreApplication>
#include <QGroupBox>

namespace {

// Off, the laser button keeps its red only as a tint, so that a vivid red
// button with a white star means a burning laser.
const QColor kLaserOnColor(255, 94, 87);
const QColor kLaserOffColor(255, 222, 220);

} // namespace

SpindleGroup::SpindleGroup(StyledToolButton *button, QGroupBox *group, SliderBox *slider, QObject *parent)
    : QObject(parent), m_button(button), m_group(group), m_slider(slider)
{
}

void SpindleGroup::showState(bool on)
{
    m_button->setBackgroundColor(on ? kLaserOnColor : kLaserOffColor);
    const QString icon = on ? QStringLiteral(":/images/spindle.png") : QStringLiteral(":/images/laser_close.png");
    m_button->setIcon(QIcon(icon));
    m_button->update();
}

void SpindleGroup::retitle()
{
    QString title = QCoreApplication::translate("frmMain", "Laser power");
    if (m_button->isChecked()) {
        const QString power =
            m_followedBeamPower >= 0 ? LaserPower::sText(m_followedBeamPower) : QString::number(m_slider->value());
        title += QCoreApplication::translate("frmMain", " (%1)").arg(power);
    }
    m_group->setTitle(title);
}

void SpindleGroup::followBeam(bool on, double power)
{
    m_followedBeamPower = on ? float(power) : -1;
    if (m_button->isChecked() == on)
        retitle();
    else
        m_button->setChecked(on);
}
