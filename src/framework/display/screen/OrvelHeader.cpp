#include "framework/display/screen/OrvelHeader.h"

OrvelHeader::OrvelHeader(const QJsonObject& /*manifest*/) { }

void OrvelHeader::build(const BuildArguments& /*args*/) { }

platform::Ref<OrvelButton> OrvelHeader::getBackButton()
{
    return nullptr;
}
