/*
 * Leaves the text form to StringTools, which is given the object itself.
 */
#include "framework/data/ValueObject.h"

#include "framework/utils/StringTools.h"

QString ValueObject::toString() const
{
    return StringTools::toString(*this);
}
