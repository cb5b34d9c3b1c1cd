#include "kvcore/KvContentMgr.h"

#include "kvcore/KvApp.h"

int KvContentMgr::getNumContentDirectories() const
{
    return 1;
}

QString KvContentMgr::getContentDirectoryPath(int index) const
{
    return index == 0 ? kvApp->getDocumentsPath() + "/content" : QString();
}
