#include "export/bundle_files.h"
#include "export/deploy_error.h"
#include "export/kiosk_deploy_manager.h"
#include "media/path_resolver.h"
#include "model/component_factory.h"
#include "support/media_samples.h"
#include "support/temporary_home.h"

#include <QSignalSpy>

#include <sys/stat.h>

using namespace vistrelle;
using namespace vistrelle::test_support;

namespace {

class DeployTest : public TemporaryHomeTest {
protected:
    void SetUp() override {
        TemporaryHomeTest::SetUp();
        destination = home.filePath("out");
        QDir().mkpath(destination);
    }

    KioskProject showWithMedia() {
        KioskProject project;
        project.metadata.name = "Show";
        project.metadata.version = "1.2";
        project.settings.deployPassword = "secret";
        PlacedComponent image = makeComponent(ComponentType::image, {});
        image.properties["imagePath"] = makeFile("Pictures/a.jpg", pictureBytes("JPEG"));
        PlacedComponent video = makeComponent(ComponentType::video, {});
        video.properties["videoPath"] = "~/Movies/b.mp4";
        makeFile("Movies/b.mp4", videoBytes());
        project.screens[0].components = {image, video};
        return project;
    }

    void deploy(const KioskProject& project) {
        QSignalSpy finished(&manager, &KioskDeployManager::finished);
        manager.deploy(project, destination);
        ASSERT_TRUE(finished.wait(20000));
    }

    // The failure message, or "" after a success.
    QString validationFailure(const KioskProject& project) {
        try {
            validateForDeployment(project, PathResolver::shared());
        } catch (const DeployError& error) {
            return error.description();
        }
        return {};
    }

    QString destination;
    KioskDeployManager manager;
};

} // namespace

TEST_F(DeployTest, ANormalDeploymentWritesTheBundleStepByStep) {
    QList<QPair<double, QString>> steps;
    QObject::connect(&manager, &KioskDeployManager::stepReached,
                     [&](double progress, const QString& message) {
                         steps.append({progress, message});
                     });
    deploy(showWithMedia());

    EXPECT_EQ(manager.deployStatus().kind, DeployStatus::Kind::success);
    EXPECT_FALSE(manager.isDeploying());
    EXPECT_EQ(manager.deployProgress(), 1.0);
    EXPECT_EQ(manager.destinationURL().toLocalFile(), destination + "/Show.bundle");
    EXPECT_EQ(manager.deployLog(),
              (QStringList{
                  "Validating project...", "Preparing bundle structure...", "Bundle created: Show.bundle",
                  "Indexing resources and resolving name collisions...", "Exporting project data...",
                  "Project data exported successfully", "Copying resources...", "Found 2 resources to copy",
                  "Copied: a.jpg", "Copied: b.mp4", "Resources copied successfully",
                  "Finalizing deployment...", "Deployment completed successfully!"}));
    QList<double> progress;
    for (const auto& step : steps)
        progress << step.first;
    EXPECT_EQ(progress, (QList<double>{0.1, 0.2, 0.3, 0.45, 0.5, 0.6, 0.7, 0.75, 0.76, 0.76, 0.8, 0.9, 1.0}));

    const QString resources = destination + "/Show.bundle/Contents/Resources/";
    EXPECT_EQ(contentsOf(resources + "a.jpg"), pictureBytes("JPEG"));
    EXPECT_EQ(contentsOf(resources + "b.mp4"), videoBytes());
    EXPECT_TRUE(contentsOf(resources + "VistrelleData.xml").contains("path=\"Resources/b.mp4\""));
    // What these two hold is tested against the fixed texts in bundle_files_test.cpp.
    EXPECT_TRUE(QFileInfo(destination + "/Show.bundle/Contents/Info.plist").isFile());
    EXPECT_TRUE(contentsOf(destination + "/README.txt").contains("Bundle:  Show.bundle\n"));
    EXPECT_EQ(QDir(resources).entryList(QDir::Files).size(), 3); // no temporary files left
}

TEST_F(DeployTest, BundlesAreNeverOverwrittenAndTheReadmeNamesTheNewest) {
    const KioskProject project = showWithMedia();
    for (int i = 0; i < 3; ++i)
        deploy(project);
    EXPECT_TRUE(QFileInfo::exists(destination + "/Show.bundle"));
    EXPECT_TRUE(QFileInfo::exists(destination + "/Show-2.bundle"));
    EXPECT_EQ(manager.destinationURL().toLocalFile(), destination + "/Show-3.bundle");
    EXPECT_TRUE(contentsOf(destination + "/README.txt").contains("Bundle:  Show-3.bundle\n"));
    EXPECT_EQ(manager.deployLog().size(), 13); // the log starts afresh each time
}

TEST_F(DeployTest, ValidationChecksNamePasswordScreensResolutionsThenMedia) {
    KioskProject project = showWithMedia();
    project.metadata.name = "";
    project.settings.deployPassword = "";
    EXPECT_EQ(validationFailure(project), "Project name is invalid or empty");
    // A name or password of nothing but white space (or control characters) shows nothing either.
    project.metadata.name = QStringLiteral(" \t\u3000\n");
    EXPECT_EQ(validationFailure(project), "Project name is invalid or empty");
    project.metadata.name = QString(QChar(0));
    EXPECT_EQ(validationFailure(project), "Project name is invalid or empty");
    project.metadata.name = "Show";
    project.settings.deployPassword = "   ";
    EXPECT_EQ(validationFailure(project), "Deploy password is required");
    project.settings.deployPassword = "pw";
    project.screens.clear();
    EXPECT_EQ(validationFailure(project), "Project must have at least one screen");

    // A resolution the renderer cannot draw fails in every mode, the project's and each screen's.
    project = showWithMedia();
    project.settings.defaultResolution.width = -5;
    EXPECT_EQ(validationFailure(project),
              "The project’s resolution -5 × 768 can’t be shown: screens are at least "
              "1 × 1 and at most 16384 × 16384 pixels.");
    project.settings.defaultResolution.width = 1920;
    project.screens[0].name = "Lobby";
    project.screens[0].resolution.height = 100000;
    EXPECT_EQ(validationFailure(project),
              "The resolution 1024 × 100000 of the screen “Lobby” can’t be shown: "
              "screens are at least 1 × 1 and at most 16384 × 16384 pixels.");
    project.screens[0].resolution.height = 16384;
    EXPECT_EQ(validationFailure(project), "");

    project = showWithMedia();
    project.screens[0].components[0].properties["imagePath"] = home.filePath("Pictures/photo.jpg");
    EXPECT_EQ(validationFailure(project), "Resource not found: photo.jpg");
    project.screens[0].components[0].properties["imagePath"] = "bookmark://missing";
    EXPECT_EQ(validationFailure(project), "Resource not found: missing");

    project = showWithMedia();
    project.screens[0].components[0].properties["imagePath"] =
        PathResolver::shared().createBookmark(QUrl::fromLocalFile(home.filePath("Pictures/a.jpg")));
    EXPECT_EQ(validationFailure(project), "");
    // An older document's bookmark whose file went: the message names the file, not the key.
    QFile::remove(home.filePath("Pictures/a.jpg"));
    EXPECT_EQ(validationFailure(project), "Resource not found: a.jpg");
}

// A project from someone else can name any file: only pictures and films, by their content, may leave the
// machine in a bundle. Each refusal names the file and the component that uses it.
TEST_F(DeployTest, APrivateFileNeverReachesABundle) {
    const QString key =
        makeFile(".ssh/id_rsa", "-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAA\n");
    ::chmod(QFile::encodeName(key).constData(), 0600);
    makeFile("shadow", "root:$y$j9T$aGVsbG8$c2VjcmV0:19700:0:99999:7:::\n");
    QDir(home.path()).mkpath("Pictures");
    ASSERT_EQ(::mkfifo(QFile::encodeName(home.filePath("Pictures/pipe.jpg")).constData(), 0600), 0);
    makeFile("Movies/notes.mp4", "meeting at noon, bring the keys\n");
    makeFile("Pictures/film-named-photo.jpg", videoBytes());
    // A picture too large to decode within the reader's memory limit: what the display could never show.
    makeFile("Pictures/bomb.png", pngBombBytes(12000));

    struct Case {
        const char* key;
        QString path;
        QString message;
    };
    const QString image = "It is used on the screen “Lobby” by the Image component at 40, 60.";
    const QString video = "It is used on the screen “Lobby” by the Video component at 0, 0.";
    const QList<Case> cases{
        {"imagePath", "~/.ssh/id_rsa", "Resource is not a picture: id_rsa. " + image},
        {"imagePath", home.filePath("shadow"), "Resource is not a picture: shadow. " + image},
        {"imagePath", "/proc/self/environ", "Resource is not a picture: environ. " + image},
        {"imagePath", "~/Pictures/film-named-photo.jpg",
         "Resource is not a picture: film-named-photo.jpg. " + image},
        {"imagePath", "~/Pictures/bomb.png", "Resource is not a picture: bomb.png. " + image},
        {"imagePath", "~/Pictures/pipe.jpg", "Resource is not a regular file: pipe.jpg. " + image},
        {"imagePath", "/dev/zero", "Resource is not a regular file: zero. " + image},
        {"imagePath", "~/Pictures/", "Resource is a folder, not a file: Pictures. " + image},
        {"videoPath", "~/Movies/notes.mp4", "Resource is not a video: notes.mp4. " + video},
        {"videoPath", "~/.ssh/id_rsa", "Resource is not a video: id_rsa. " + video},
        {"videoPath", "~/Pictures/a.jpg", "Resource is not a video: a.jpg. " + video},
    };
    for (const Case& refused : cases) {
        KioskProject project = showWithMedia();
        project.screens[0].name = "Lobby";
        project.screens[0].components[0].position = {40, 60};
        project.screens[0]
            .components[refused.key == QLatin1String("videoPath") ? 1 : 0]
            .properties[refused.key] = refused.path;
        deploy(project);
        EXPECT_EQ(manager.deployStatus().kind, DeployStatus::Kind::failed) << refused.path.toStdString();
        EXPECT_EQ(manager.deployStatus().message, refused.message);
        EXPECT_TRUE(QDir(destination).isEmpty()) << refused.path.toStdString();
    }
    // The same files in a screen's background or as a text's background picture.
    KioskProject project = showWithMedia();
    project.screens[0].background.type = BackgroundType::image;
    project.screens[0].background.imagePath = "~/.ssh/id_rsa";
    EXPECT_TRUE(
        validationFailure(project).startsWith("Resource is not a picture: id_rsa. It is the background "
                                              "picture of the screen"));
    project = showWithMedia();
    project.screens[0].components[1].properties["backgroundImagePath"] = "/proc/self/environ";
    EXPECT_TRUE(validationFailure(project).startsWith("Resource is not a picture: environ."));
}

TEST_F(DeployTest, FailuresKeepTheLastStepAndWriteNothingBeforeValidation) {
    KioskProject project = showWithMedia();
    project.settings.deployPassword = "";
    deploy(project);
    EXPECT_EQ(manager.deployStatus(),
              (DeployStatus{DeployStatus::Kind::failed, "Deploy password is required", {}, true}));
    EXPECT_EQ(manager.deployLog(), QStringList{"Validating project..."});
    EXPECT_EQ(manager.deployProgress(), 0.1);
    EXPECT_TRUE(QDir(destination).isEmpty());

    destination = makeFile("not-a-folder");
    deploy(showWithMedia());
    EXPECT_EQ(manager.deployStatus().kind, DeployStatus::Kind::failed);
    EXPECT_EQ(manager.deployLog().last(), "Preparing bundle structure...");
    EXPECT_FALSE(manager.isDeploying());

    destination = home.filePath("new/folder"); // made on the way, like the bundle's own folders
    deploy(showWithMedia());
    EXPECT_EQ(manager.deployStatus().kind, DeployStatus::Kind::success);
}

TEST_F(DeployTest, AMissingFileSaysWhereItIsUsed) {
    KioskProject project = showWithMedia();
    project.screens[0].name = "Lobby";
    project.screens[0].components[0].position = {40, 60};
    QFile::remove(home.filePath("Pictures/a.jpg"));
    deploy(project);
    EXPECT_EQ(manager.deployStatus().message, "Resource not found: a.jpg");
    EXPECT_TRUE(manager.deployStatus().detail.contains("“Lobby”"));
    EXPECT_TRUE(manager.deployStatus().detail.contains("Image"));
    EXPECT_TRUE(manager.deployStatus().detail.contains("40, 60"));
    EXPECT_FALSE(manager.deployStatus().needsPassword);
}

TEST_F(DeployTest, ACancelledDeploymentLeavesNoBundleAndTouchesNothingElse) {
    makeFile("out/README.txt", "an older readme");
    makeFile("out/Show.bundle/Contents/Info.plist", "an older bundle");
    QSignalSpy finished(&manager, &KioskDeployManager::finished);
    manager.deploy(showWithMedia(), destination);
    manager.cancel();
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(manager.deployStatus().kind, DeployStatus::Kind::cancelled);
    EXPECT_EQ(manager.deployLog().last(), "Deployment cancelled");
    EXPECT_FALSE(manager.isDeploying());
    EXPECT_EQ(QDir(destination).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"README.txt", "Show.bundle"}));
    EXPECT_EQ(contentsOf(home.filePath("out/README.txt")), "an older readme");
    EXPECT_EQ(contentsOf(home.filePath("out/Show.bundle/Contents/Info.plist")), "an older bundle");

    // A copy stops between chunks of a large file, and its partial file goes with it.
    const QString film = home.filePath("Movies/long.mp4");
    QFile large(film);
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    ASSERT_TRUE(large.resize(qint64(200) << 20));
    large.close();
    int asked = 0;
    EXPECT_THROW(copyFileAtomically(film, home.filePath("out/long.mp4"), [&] { return ++asked > 1; }),
                 OperationCancelled);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(QDir(destination).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"README.txt", "Show.bundle"}));
}

TEST_F(DeployTest, AFolderThatCannotBeMadeSaysWhy) {
    destination = home.filePath(QString(300, u'x'));
    deploy(showWithMedia());
    EXPECT_EQ(manager.deployStatus().kind, DeployStatus::Kind::failed);
    EXPECT_TRUE(manager.deployStatus().message.endsWith("File name too long"))
        << manager.deployStatus().message.toStdString();

    destination = makeFile("a-file") + "/inside";
    deploy(showWithMedia());
    EXPECT_TRUE(manager.deployStatus().message.endsWith("Not a directory"))
        << manager.deployStatus().message.toStdString();
}
