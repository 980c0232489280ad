#include "forminfo.h"

formInfo::formInfo(QWidget *parent)
    : QWidget(parent)
{
}

void formInfo::slideIn(int)
{
    show();
}

void formInfo::slideOut(int)
{
    hide();
}
