/*
 * Builds a work-area panel of a bordered frame with one cancel button, which hides the panel; it
 * also starts out hidden.
 */
#include "svgeditwindow.h"

#include <QGridLayout>
#include <QPushButton>

SvgEditWindow::SvgEditWindow(QWidget *parent)
    : WorkAreaImportPanel(parent)
{
    auto *outer = new QGridLayout(this);
    auto *frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("widget"));
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The selector uses the frame's object name, so the border does not spread to the button
    // inside.
    frame->setStyleSheet(QStringLiteral("QWidget#widget { border: 1px solid gray; background-color: rgb(234, 234, 234); }"));
    outer->addWidget(frame);
    auto *inner = new QGridLayout(frame);
    m_cancelButton = new QPushButton(frame);
    m_cancelButton->setObjectName(QStringLiteral("btnCancel"));
    inner->addWidget(m_cancelButton);
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::hide);
    retranslate();
    adjustSize();
    hide();
}

void SvgEditWindow::retranslate()
{
    m_cancelButton->setText(tr("取消"));
}
