#include "kvcore/KvBase.h"

KvBase::KvBase(const QString& name)
{
    setObjectName(name);
}

void KvBase::setPointer(KvBase* /*sender*/, int /*request*/, int /*detail*/, void* /*answer*/) {}
