#pragma once

#include <QDialog>
#include <QPoint>

#include <memory>

namespace Ui {
class NCSetDialog;
}

// Asks for the origin offset, laser power and speed of an NC file export.
class NCSetDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NCSetDialog(QWidget *parent = nullptr);
    ~NCSetDialog() override;

    QPoint offset() const;
    int laserPower() const;
    int speed() const;

private:
    std::unique_ptr<Ui::NCSetDialog> m_ui;
};
