#pragma once

#include "kvcore/KvBase.h"

/// An image file that properties use as a map. The image manager owns one for each file.
class KvTexture : public KvBase {
    Q_OBJECT

public:
    explicit KvTexture(const QString& filename);

    Q_INVOKABLE QString getFilename() const { return m_filename; }

    /// The name of a converted file that the coming render reads in place of the image. Plug-ins set it while the
    /// renderer announces `aboutToRender`.
    QString getTempFilename() const { return m_tempFilename; }
    void setTempFilename(const QString& filename);

    /// The file that a render reads: the temporary file if one was named for this render, else the image.
    QString getRenderFilename() const;

    /// Goes back to the first temporary name that the texture was given. Converters derive their target from the name
    /// that they find, so they arrive at the same file for every render and can reuse it.
    void beginRender();

private:
    QString m_filename;
    QString m_tempFilename;
    QString m_firstTempFilename;
    bool m_namedForThisRender = false;
};
