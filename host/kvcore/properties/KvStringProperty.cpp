#include "kvcore/properties/KvStringProperty.h"

#include "kvcore/KvApp.h"
#include "kvcore/image/KvImageMgr.h"

KvTexture* KvImageProperty::getTexture() const
{
    return kvApp->getImageMgr()->getImage(getValue());
}

void KvImageProperty::setValue(KvTexture* texture)
{
    // Taking away a texture that never was there is no choice, and leaves a shader with its own default.
    if (texture || hasValue())
        storeValue(texture ? texture->getFilename() : QString());
}
