/*
 * Checks storage against real files in the test's data folder: what is saved comes back, damaged
 * or oversized files are set aside or refused, writes are atomic, and assets match their manifest.
 * The binary defines its own fsync, read and fclose, which do the real work and also consult the
 * variables below. A test steers them by arming failing or by giving readsLeft a budget, and reads
 * the order of syncs from synced. These variables outlive a test, so whoever sets one must see it
 * cleared again.
 */
#include "engine/platform/DataFolder.h"
#include "engine/platform/Machine.h"
#include "engine/render/ShaderSource.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "support/WorldTest.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <xxhash.h>

namespace {

enum class Failing { Nothing, Close, FolderSync };
Failing failing = Failing::Nothing;
std::string synced; ///< f for a file, d for a folder, in the order of the syncs.
/// How many bytes the reads of a stream may still take before they fail: what is refused unread takes none.
std::optional<std::size_t> readsLeft;

// Disarms itself when it matches, so one armed failure hits a single call and the writes after it
// run normally. A test can also tell from failing being back at Nothing that the step was reached.
bool Fails(Failing step) {
    if (failing != step) return false;
    failing = Failing::Nothing;
    return true;
}

} // namespace

/// Stand in for the C library's, to tell what was synced and to fail a step that no state of the disk fails alone.
extern "C" int fsync(int descriptor) {
    struct stat status {};
    // A descriptor that fstat cannot describe counts as a file.
    const bool folder = fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
    synced += folder ? 'd' : 'f';
    // The folder test comes first, so syncing a file leaves an armed FolderSync in place for the
    // folder that follows.
    if (folder && Fails(Failing::FolderSync)) return -1;
    // Goes straight to the kernel, since calling fsync by name here would call this function
    // again.
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

extern "C" ssize_t read(int descriptor, void* into, size_t count) {
    if (!readsLeft) return syscall(SYS_read, descriptor, into, count);
    if (*readsLeft == 0) {
        errno = EIO;
        return -1;
    }
    // The budget caps each request: with 10 bytes left, a request for 4096 gets 10 at most, and
    // once they are used up the next read fails with EIO.
    const auto got = syscall(SYS_read, descriptor, into, std::min(count, *readsLeft));
    // Zero is the end of the file and a negative result is an error; neither uses up the budget,
    // and subtracting a negative count would wrap.
    if (got > 0) *readsLeft -= static_cast<std::size_t>(got);
    return got;
}

extern "C" int fclose(FILE* file) {
    // RTLD_NEXT finds the next definition after this one, which is the C library's. The lookup is
    // done once and kept.
    static const auto close = reinterpret_cast<int (*)(FILE*)>(dlsym(RTLD_NEXT, "fclose"));
    // The stream is really closed before a failure is reported, so an armed Close leaks no
    // descriptor.
    const int result = close(file);
    return Fails(Failing::Close) ? EOF : result;
}

namespace pelmora {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StorageTest : public WorldTest {
protected:
    // Goes through the same atomic write that the tests examine, so it adds to synced and can trip
    // an armed failure. A failed ASSERT here ends only this helper, not the test that called it.
    void Write(std::string_view name, std::string_view bytes) {
        ASSERT_TRUE(WriteFileAtomically(folder / name, bytes));
    }

    // Must stay declared before file, which is built from it.
    const std::filesystem::path folder = Device::Get().dataFolder;
    const std::filesystem::path file = folder / "preferences.json";
};

TEST_F(StorageTest, PreferencesOutlastARunAndKeepTheirKind) {
    Preferences::Open(file);
    Preferences::SetInt("level", -3);
    Preferences::SetString("name", "지구 \"7\"");
    Preferences::SetInt("gone", 1);
    ASSERT_TRUE(Preferences::Save());
    // The key is on disk from the first save, so the second save has to drop it from the file and
    // not merely leave it unwritten.
    Preferences::Remove("gone");
    ASSERT_TRUE(Preferences::Save());

    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("level"), -3);
    EXPECT_EQ(Preferences::GetString("name"), "지구 \"7\"");
    // A value of the other kind counts as absent: the caller's fallback is returned, with no
    // conversion.
    EXPECT_EQ(Preferences::GetInt("name", 9), 9);
    EXPECT_EQ(Preferences::GetString("level", "none"), "none");
    EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(StorageTest, EachDamagedPreferencesFileIsSetAside) {
    // The doubled braces are fmt's escape for single ones. The result is valid JSON nested 100,000
    // deep, enough to exhaust the stack of a parser that recurses for each level.
    const std::string deep = fmt::format(R"({{"level": {}{}}})", std::string(100'000, '['), std::string(100'000, ']'));
    // The order matters, because each suffix counts the files set aside before it. The last two
    // numbers are 2^64 - 1 and one less than the smallest 32-bit int.
    const std::pair<std::string, const char*> cases[] = {{"{\"level\": ", ".damaged"},
                                                         {"[1]", ".damaged-2"},
                                                         {"", ".damaged-3"},
                                                         {deep, ".damaged-4"},
                                                         {R"({"level": {"inside": 1}})", ".damaged-5"},
                                                         {R"({"level": 1, "sound": true})", ".damaged-6"},
                                                         {R"({"level": 18446744073709551615})", ".damaged-7"},
                                                         {R"({"level": -2147483649})", ".damaged-8"}};
    for (const auto& [damage, suffix] : cases) {
        Write("preferences.json", damage);
        Preferences::Open(file);
        EXPECT_TRUE(Logged("set aside"));
        // Saving must work again straight after a file is set aside.
        Preferences::SetInt("level", 1);
        EXPECT_TRUE(Preferences::Save());
    }
    // Compared only after all the rounds, so a later file that overwrote an earlier one would
    // show. The comparison sits inside EXPECT_TRUE so that a failure does not print 200,000
    // brackets.
    for (const auto& [damage, suffix] : cases) EXPECT_TRUE(ReadFile(file.string() + suffix) == damage) << suffix;
}

TEST_F(StorageTest, AFileOutOfAllMeasureIsRefusedUnreadAndTheGameStartsOrNamesIt) {
    constexpr std::uintmax_t huge = std::uintmax_t{1} << 40;
    // Stretches a two-byte file to 2^40 bytes by setting its length, without writing that many
    // bytes.
    const auto swell = [this](std::string_view name) {
        Write(name, "{}");
        std::filesystem::resize_file(folder / name, huge);
    };

    swell("preferences.json");
    Preferences::Open(file);
    EXPECT_TRUE(Logged("set aside"));
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".damaged"), huge);
    Preferences::SetInt("level", 1);
    EXPECT_TRUE(Preferences::Save());

    std::filesystem::create_directories(folder / "lib");
    Write("lib/builtin.glsl", "");
    swell("sky.frag");
    swell("device-id");
    swell("stars.bin");
    // The manifest promises 4 bytes, so the size alone is enough to refuse the swollen file.
    Write("manifest.tsv", fmt::format("stars.bin\t{}\t{:016x}\n", 4, 0));
    const std::pair<std::function<void()>, const char*> games[] = {
        {[this] { ShaderSource(folder, "sky"); }, "sky.frag"},
        {[this] { StableIdentifier(folder, folder / "machine-id"); }, "device-id"},
        {[this] { Assets::Verify(folder); }, "stars.bin"}};
    for (const auto& [start, name] : games) {
        // A budget of 1 MiB makes an attempt to read the whole file end in an error instead of
        // running through 2^40 bytes.
        readsLeft = std::size_t{1} << 20;
        try {
            start();
            ADD_FAILURE() << name << " was taken";
        } catch (const std::runtime_error& failure) {
            EXPECT_THAT(failure.what(), HasSubstr((folder / name).string()));
        }
        // An untouched budget shows that the refusal came before any counted byte was taken.
        EXPECT_EQ(readsLeft, std::size_t{1} << 20) << name << " was read";
        readsLeft.reset();
    }
}

TEST_F(StorageTest, EachCapRefusesAFileJustOverIt) {
    const auto grow = [this](std::string_view name, std::string_view start, std::uintmax_t size) {
        Write(name, start);
        std::filesystem::resize_file(folder / name, size);
    };
    // One byte over 512 MiB, or 536,870,913 bytes.
    grow("baked", "", (std::uintmax_t{512} << 20) + 1);
    EXPECT_FALSE(ReadFile(folder / "baked"));

    // Blanks after the values, as a file that would read well but for its size.
    const auto spaced = [this](std::uintmax_t size) {
        // The text is 12 characters long, so size - 12 blanks bring the file to exactly size
        // bytes.
        std::string text = R"({"level": 7})";
        Write("preferences.json", text.append(size - text.size(), ' '));
        Preferences::Open(file);
        return Preferences::GetInt("level");
    };
    EXPECT_EQ(spaced(4 << 20), 7);
    // One byte more and the file is set aside, so the key is absent and GetInt falls back to 0.
    EXPECT_EQ(spaced((4 << 20) + 1), 0);
    EXPECT_TRUE(Logged("set aside"));

    const std::filesystem::path machineId = folder / "machine-id";
    // resize_file pads with zero bytes up to 4096 in all; only what stands before the line break
    // is the identifier.
    grow("device-id", "kept\n", 4 << 10);
    EXPECT_EQ(StableIdentifier(folder, machineId), "kept");
    grow("device-id", "kept\n", (4 << 10) + 1);
    // An oversized identifier file is an error; it is not quietly replaced by a new identifier.
    EXPECT_THROW(StableIdentifier(folder, machineId), std::runtime_error);
}

TEST_F(StorageTest, AKeyIsSalvagedOnlyFromTheFileThatOpeningSetAside) {
    // In turn: a key quoted inside another value is passed over and escapes are decoded; a number
    // under the key is skipped for a later string; a string without its closing quote gives
    // nothing; neither a longer key nor a string nested inside an object counts.
    const std::pair<std::string, std::optional<std::string>> cases[]{
        {R"({"other": "\"key\": \"no\"", "key" : "a \"b\" \u00e9",)", "a \"b\" \u00e9"},
        {R"({"key": 5, "key": "late")", "late"},
        {R"({"key": "cut)", std::nullopt},
        {R"({"keys": "x", "key": {"inside": "no"}})", std::nullopt}};
    for (const auto& [text, salvaged] : cases) {
        Write("preferences.json", text);
        Preferences::Open(file);
        EXPECT_TRUE(Logged("set aside"));
        EXPECT_EQ(Preferences::Salvage("key"), salvaged) << text;
    }
    Write("preferences.json", R"({"key": "kept", "Attendance_CurrentDay": "x"})");
    Preferences::Open(file);
    // This file read well when opened and is set aside only now, so it does not count as unread
    // and offers nothing to salvage, although its key is intact.
    Preferences::Reject("Attendance_CurrentDay");
    EXPECT_TRUE(Logged("set aside"));
    EXPECT_FALSE(Preferences::UnreadAtOpen());
    EXPECT_FALSE(Preferences::Salvage("key"));
}

TEST_F(StorageTest, AFailedSaveSaysSoKeepsTheOldFileAndCanBeTriedAgain) {
    Write("preferences.json", R"({"level": 1})");
    Preferences::Open(file);
    Preferences::SetInt("level", 2);
    int failures = 0;
    Preferences::OnSaveFailed.Add(this, [&failures] { ++failures; });
    // A folder under the temporary file's name keeps that file from being created, so the save
    // fails before the old file is touched.
    std::filesystem::create_directory(folder / "preferences.json.tmp");
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(ReadFile(file), R"({"level": 1})");

    std::filesystem::remove(folder / "preferences.json.tmp");
    // The failed save kept the value 2 in memory, so it need not be set again.
    EXPECT_TRUE(Preferences::Save());
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST_F(StorageTest, AnAtomicWriteSyncsTheFileThenItsFolderAndReportsAFailureOfEither) {
    synced.clear();
    Write("kept", "old");
    // The file's bytes must reach the disk before the folder entry that names them; otherwise a
    // crash could leave the name pointing at incomplete data.
    EXPECT_EQ(synced, "fd");

    const std::filesystem::path kept = folder / "kept";
    // A failed close comes before the new file takes the name, so the old text stays. The folder's
    // sync comes after, so the new text is already in place although the write reports failure.
    for (const auto& [step, stored] : {std::pair{Failing::Close, "old"}, {Failing::FolderSync, "new"}}) {
        failing = step;
        EXPECT_FALSE(WriteFileAtomically(kept, "new"));
        EXPECT_EQ(failing, Failing::Nothing) << "the step was not taken";
        EXPECT_EQ(ReadFile(kept), stored);
        EXPECT_FALSE(std::filesystem::exists(kept.string() + ".tmp"));
        ASSERT_TRUE(WriteFileAtomically(kept, "old"));
    }
}

TEST_F(StorageTest, TheManifestCatchesAChangedCutOrMissingAsset) {
    const auto refuses = [this](const char* name) {
        EXPECT_THAT([this] { Assets::Verify(folder); },
                    ThrowsMessage<AssetError>(AllOf(HasSubstr(name), HasSubstr("./dev run"))));
    };
    // No manifest has been written yet, so the error names the manifest itself.
    refuses("manifest.tsv");

    std::string map(300'000, 'x');
    Write("manifest.tsv", fmt::format("map.tex\t{}\t{:016x}\n", map.size(), XXH3_64bits(map.data(), map.size())));
    refuses("map.tex");
    Write("map.tex", map);
    EXPECT_NO_THROW(Assets::Verify(folder));
    // One byte short: 299,999 against the 300,000 in the manifest.
    Write("map.tex", map.substr(1));
    refuses("map.tex");
    // The size is right again and only the last byte differs, so the hash has to cover the file to
    // its end.
    map[299'999] = 'y';
    Write("map.tex", map);
    refuses("map.tex");

    // A line cut off within its size is blamed on the manifest, not on the asset it names.
    Write("manifest.tsv", "map.tex\t30");
    refuses("manifest.tsv");
}

TEST_F(StorageTest, AMissingSettingIsNamed) {
    EXPECT_THAT([] { Settings::Int("no.such"); }, ThrowsMessage<AssetError>(HasSubstr("no.such")));
}

TEST_F(StorageTest, ADataFolderHasOneUserAtATime) {
    // The folder is held only until the lambda returns, so a successful take leaves it free.
    const auto take = [this] { const DataFolder taken(folder / "new/place"); };
    {
        const DataFolder first(folder / "new/place");
        EXPECT_THAT(take, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(take());
}

TEST_F(StorageTest, TheIdentifierLastsEvenWhenTheSystemGainsOneLater) {
    const std::filesystem::path machineId = folder / "machine-id";
    // With no machine-id file there is nothing to derive from, so an identifier is made up and
    // kept in the folder.
    const std::string madeUp = StableIdentifier(folder, machineId);
    Write("machine-id", "0123456789abcdef0123456789abcdef\n");
    EXPECT_EQ(StableIdentifier(folder, machineId), madeUp);

    // Two other data folders derive the same identifier from the same machine-id.
    const std::string derived = StableIdentifier(folder / "one", machineId);
    EXPECT_EQ(StableIdentifier(folder / "other", machineId), derived);
    Write("machine-id", "fedcba9876543210fedcba9876543210\n");
    // A derived identifier follows the machine-id when that changes, unlike the made-up one above.
    EXPECT_NE(StableIdentifier(folder / "one", machineId), derived);
}

} // namespace
} // namespace pelmora
