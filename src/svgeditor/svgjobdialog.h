#pragma once

#include <QSizeF>
#include <QStringList>

class QWidget;
class SvgMain;

// The main window's SVG open: checks that the drawing can be read, asks for
// its size on the machine, the speed and the power (svgInputInfo), then
// converts it with the stand-alone converter. What stops it is said in a
// warning box over `parent`; a cancelled question stops it without one. The
// job, or nothing.
QStringList convertSvgFileInteractively(QWidget *parent, SvgMain &converter, const QString &path,
                                        const QSizeF &travel);
