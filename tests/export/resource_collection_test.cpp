#include "export/bundle_files.h"
#include "export/deploy_error.h"
#include "export/resource_collection.h"
#include "media/file_error.h"
#include "media/path_resolver.h"
#include "model/component_factory.h"
#include "support/media_samples.h"
#include "support/temporary_home.h"

using namespace vistrelle;
using namespace vistrelle::test_support;

namespace {

PlacedComponent withProperty(ComponentType type, const QString& key, const QString& value) {
    PlacedComponent component = makeComponent(type, {});
    component.properties[key] = value;
    return component;
}

class ResourceCollectionTest : public TemporaryHomeTest {};

} // namespace

TEST_F(ResourceCollectionTest, GathersOnlyMediaThatIsUsed) {
    KioskProject project;
    project.screens[0].components = {
        withProperty(ComponentType::image, "imagePath", "/a/photo.jpg"),
        withProperty(ComponentType::title, "imagePath", "/not/gathered.png"),
        withProperty(ComponentType::video, "videoPath", "/a/clip.mp4"),
        withProperty(ComponentType::label, "backgroundImagePath", "/a/label-bg.png"),
        withProperty(ComponentType::image, "imagePath", ""),
    };
    project.screens[0].background = {BackgroundType::gradient, "#000000", "/unused.png", std::nullopt};
    KioskScreen second("Second");
    second.background = {BackgroundType::image, "#000000", "/a/photo.jpg", std::nullopt};
    project.screens.append(second);
    project.settings.defaultBackground = {BackgroundType::image, "#FFFFFF", "~/wall.jpg", std::nullopt};

    EXPECT_EQ(collectResourcePaths(project),
              (QStringList{"/a/clip.mp4", "/a/label-bg.png", "/a/photo.jpg", "~/wall.jpg"}));
}

TEST_F(ResourceCollectionTest, NamesAreUniquePerFileAndSharedPerStoredForm) {
    KioskProject project;
    const QString home = QDir::homePath();
    project.screens[0].components = {
        withProperty(ComponentType::image, "imagePath", "/B/logo.png"),
        withProperty(ComponentType::image, "imagePath", "/A/logo.png"),
        withProperty(ComponentType::image, "imagePath", "~/Pictures/a.jpg"),
        withProperty(ComponentType::image, "imagePath", home + "/Pictures/a.jpg"),
        withProperty(ComponentType::image, "imagePath", "/x/README"),
        withProperty(ComponentType::image, "imagePath", "/y/README"),
    };
    const ResourceNameMap names = buildResourceNameMap(project, PathResolver::shared());
    EXPECT_EQ(names.value("/A/logo.png"), "logo.png");
    EXPECT_EQ(names.value("/B/logo.png"), "logo-2.png");
    EXPECT_EQ(names.value("~/Pictures/a.jpg"), "a.jpg");
    EXPECT_EQ(names.value(home + "/Pictures/a.jpg"), "a.jpg");
    EXPECT_EQ(names.value("/x/README"), "README");
    EXPECT_EQ(names.value("/y/README"), "README-2.");
    EXPECT_EQ(uniqueResourceName("logo.png", {"logo.png", "logo-2.png"}), "logo-3.png");
    // A copy on a volume that ignores case must not replace another file, nor the player's data.
    EXPECT_EQ(uniqueResourceName("Logo.PNG", {"logo.png"}), "Logo-2.PNG");
    EXPECT_EQ(uniqueResourceName("VistrelleData.xml", {}), "VistrelleData-2.xml");
    EXPECT_TRUE(codePointLess(QStringLiteral("/a/\uE000.png"), QStringLiteral("/a/😀.png")));
    EXPECT_FALSE(codePointLess(QStringLiteral("/a/😀.png"), QStringLiteral("/a/\uE000.png")));
}

TEST_F(ResourceCollectionTest, CopiesEachFileOnceAndStopsAtTheFirstFailure) {
    const QString photo = makeFile("Pictures/photo.jpg", pictureBytes("JPEG"));
    KioskProject project;
    project.screens[0].components = {withProperty(ComponentType::image, "imagePath", "~/Pictures/photo.jpg"),
                                     withProperty(ComponentType::image, "imagePath", photo)};
    const QString resources = home.filePath("bundle");
    QDir().mkpath(resources);
    QStringList log;
    const auto report = [&](double progress, const QString& message) {
        log << QString::number(progress) + " " + message;
    };
    const PathResolver& resolver = PathResolver::shared();
    copyResources(project, resources, buildResourceNameMap(project, resolver), resolver, report);
    EXPECT_EQ(log, (QStringList{"0.75 Found 2 resources to copy", "0.76 Copied: photo.jpg",
                                "0.8 Resources copied successfully"}));
    EXPECT_EQ(contentsOf(resources + "/photo.jpg"), pictureBytes("JPEG"));
    EXPECT_EQ(QDir(resources).entryList(QDir::Files), QStringList{"photo.jpg"});

    project.screens[0].components.append(withProperty(ComponentType::video, "videoPath", "/gone/clip.mp4"));
    const QString second = home.filePath("second");
    QDir().mkpath(second);
    try {
        copyResources(project, second, buildResourceNameMap(project, resolver), resolver, report);
        FAIL() << "copy succeeded";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code, FileError::noSuchFile);
        EXPECT_TRUE(error.description.contains("clip.mp4"));
    }
}

// Between the validation and the copy (long for a large film) a file may be replaced: what is copied is
// judged again through the very descriptor the copy reads.
TEST_F(ResourceCollectionTest, AFileSwappedForAPrivateOneAfterTheCheckIsNeverCopied) {
    const QString key = makeFile(".ssh/id_ed25519", "-----BEGIN OPENSSH PRIVATE KEY-----\nAAAA\n");
    const QString photo = makeFile("Pictures/photo.jpg", pictureBytes("JPEG"));
    KioskProject project;
    project.metadata.name = "Show";
    project.settings.deployPassword = "pw";
    project.screens[0].name = "Lobby";
    project.screens[0].components = {withProperty(ComponentType::image, "imagePath", "~/Pictures/photo.jpg")};
    const PathResolver& resolver = PathResolver::shared();
    ASSERT_NO_THROW(validateForDeployment(project, resolver));
    ASSERT_TRUE(QFile::remove(photo));
    ASSERT_TRUE(QFile::link(key, photo));

    const QString resources = home.filePath("bundle");
    QDir().mkpath(resources);
    try {
        copyResources(project, resources, buildResourceNameMap(project, resolver), resolver,
                      [](double, const QString&) {});
        FAIL() << "the key was copied";
    } catch (const DeployError& error) {
        EXPECT_TRUE(
            error.description().startsWith("Resource is not a picture: photo.jpg. It is used on the screen "
                                           "“Lobby”"))
            << error.description().toStdString();
    }
    EXPECT_TRUE(QDir(resources).isEmpty()) << QDir(resources).entryList().join(' ').toStdString();
}
