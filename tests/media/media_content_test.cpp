#include "media/media_content.h"

#include "support/media_samples.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vistrelle;
using namespace vistrelle::test_support;

namespace {

class MediaContentTest : public ::testing::Test {
protected:
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(MediaContentTest, PicturesAreJudgedByDecodingThemNotByTheirNames) {
    EXPECT_EQ(inspectMediaFile(file("a.txt", pictureBytes("PNG")), MediaKind::picture),
              MediaContent::matches);
    EXPECT_EQ(inspectMediaFile(file("b.png", pictureBytes("JPEG")), MediaKind::picture),
              MediaContent::matches);
    EXPECT_EQ(
        inspectMediaFile(file("key.png", "-----BEGIN OPENSSH PRIVATE KEY-----\nb3Bl\n"), MediaKind::picture),
        MediaContent::wrongKind);
    // A text format the image reader knows, which any text could imitate, is no picture for a display.
    EXPECT_EQ(
        inspectMediaFile(file("icon.xbm", "#define i_width 1\n#define i_height 1\nstatic char i_bits[] = "
                                          "{ 0x00 };\n"),
                         MediaKind::picture),
        MediaContent::wrongKind);
    // A PNG whose pixels would take more than the reader's memory limit: what no display could show.
    EXPECT_EQ(inspectMediaFile(file("bomb.png", pngBombBytes(12000)), MediaKind::picture),
              MediaContent::wrongKind);
    // The head of a real picture without the rest of it does not decode.
    EXPECT_EQ(inspectMediaFile(file("cut.jpg", pictureBytes("JPEG").left(40)), MediaKind::picture),
              MediaContent::wrongKind);
}

TEST_F(MediaContentTest, VideosMustBeginLikeAContainerThatTextNeverDoes) {
    EXPECT_EQ(inspectMediaFile(QStringLiteral(VISTRELLE_SOURCE_DIR "/examples/media/welcome.mp4"),
                               MediaKind::video),
              MediaContent::matches);
    EXPECT_EQ(inspectMediaFile(file("clip.bin", videoBytes()), MediaKind::video), MediaContent::matches);
    EXPECT_EQ(inspectMediaFile(file("film.mkv", QByteArray("\x1A\x45\xDF\xA3") + QByteArray(100, 'x')),
                               MediaKind::video),
              MediaContent::matches);
    // Shell history whose second word is a box type: as a box, "top\n" would be 1.9 GB long.
    EXPECT_EQ(inspectMediaFile(file("history.mp4", "top\nfree -h\nssh admin@10.0.0.2\n"), MediaKind::video),
              MediaContent::wrongKind);
    // Two letters G 188 bytes apart are not a transport stream.
    QByteArray twoGs(300, ' ');
    twoGs[0] = 'G';
    twoGs[188] = 'G';
    EXPECT_EQ(inspectMediaFile(file("notes.ts", twoGs), MediaKind::video), MediaContent::wrongKind);
    QByteArray transport(188 * 6, '\0');
    for (int i = 0; i < 6; ++i)
        transport[i * 188] = 0x47;
    EXPECT_EQ(inspectMediaFile(file("clip.ts", transport), MediaKind::video), MediaContent::matches);
    // A QuickTime file that starts with a free box, then the movie, is followed through its boxes.
    QByteArray quickTime = QByteArray("\x00\x00\x01\x00"
                                      "free",
                                      8) +
                           QByteArray(256 - 8, '\0') +
                           QByteArray("\x00\x00\x00\x10"
                                      "moov",
                                      8) +
                           QByteArray(8, '\0');
    EXPECT_EQ(inspectMediaFile(file("old.mov", quickTime), MediaKind::video), MediaContent::matches);
    EXPECT_EQ(inspectMediaFile(file("photo.mp4", pictureBytes("PNG")), MediaKind::video),
              MediaContent::wrongKind);
}

TEST_F(MediaContentTest, WhatIsNoFileIsNeverOpened) {
    EXPECT_EQ(inspectMediaFile(folder.filePath("gone.png"), MediaKind::picture), MediaContent::missing);
    EXPECT_EQ(inspectMediaFile(folder.path(), MediaKind::picture), MediaContent::folder);
    const QString pipe = folder.filePath("pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(inspectMediaFile(pipe, MediaKind::picture), MediaContent::notRegular); // and returns at once
    EXPECT_EQ(inspectMediaFile("/dev/zero", MediaKind::video), MediaContent::notRegular);
    EXPECT_EQ(inspectMediaFile("/proc/self/environ", MediaKind::picture), MediaContent::wrongKind);
}

TEST_F(MediaContentTest, AVerdictHoldsOnlyWhileTheFileStaysAsItWas) {
    const QString path = file("swap.png", pictureBytes("PNG"));
    EXPECT_EQ(inspectMediaFile(path, MediaKind::picture), MediaContent::matches);
    // The same size and time written back, as `cp -p` or `touch -r` would: the change time still tells.
    const QByteArray text = QByteArray(pictureBytes("PNG").size(), 'x');
    const QFileInfo before(path);
    file("swap.png", text);
    QFile touched(path);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(before.lastModified(), QFileDevice::FileModificationTime));
    touched.close();
    EXPECT_EQ(inspectMediaFile(path, MediaKind::picture), MediaContent::wrongKind);
}
