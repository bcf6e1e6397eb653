#pragma once
// Output channel to a file, written as binary (raw bytes) or as text (each
// Blurt one line ended by CR LF). Opening replaces an existing file, unless
// the channel continues a job that already wrote to it (append).

#include "printers/INWOChannel.h"

#include <QFile>

class classNWOFile : public INWOChannel {
public:
    classNWOFile() = default;
    ~classNWOFile() override;

    // Stores the file and the mode; bAppend keeps what an earlier document of
    // the same job wrote. Returns 0.
    int16_t classNWOFile_Setup(const QString& sFilename, bool bOpenAsBinary, bool bAppend = false);

    QString sClassName() const override { return QStringLiteral("classNWOFile"); }
    int16_t OpenTarget() override;
    int16_t Blurt(const QString& sOutTxt) override;
    int16_t BlurtByte(uint8_t bByte) override;
    int16_t BlurtChunk(QIODevice& src, int32_t lSrcFileSize) override;
    int16_t CloseTarget() override;

    int16_t m_nFileNum() const { return m_file.isOpen() ? int16_t(m_file.handle()) : int16_t(-1); }
    bool IsOpen() const { return m_bOpen; }

    // Largest piece of a chunk copy held in memory.
    static constexpr int32_t kPiece = 16384;

private:
    int16_t writeBytes(const QByteArray& bytes, const QString& what);
    void trace(const QString& s) const;

    QFile m_file;
    QString m_sFilename;
    bool m_bOpen = false;
    bool m_bBinary = false;
    bool m_bAppend = false;
};
