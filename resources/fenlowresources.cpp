/*
 * Registers three compiled-in resource sets; Q_INIT_RESOURCE must stay outside any namespace.
 */
#include "fenlowresources.h"

#include <QtGlobal>

void initFenlowResources()
{
    Q_INIT_RESOURCE(fenlow);
    Q_INIT_RESOURCE(font);
    Q_INIT_RESOURCE(library);
}
