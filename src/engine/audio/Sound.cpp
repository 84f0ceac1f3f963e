/*
 * Reads a sound's format and length straight from its Ogg pages and keeps the result, with the
 * file's bytes, for the life of the process. A `Sound` is a pointer to such an entry, so copies
 * are cheap and equal when they name the same one.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/SoundInfo.h"
#include "engine/base/Assets.h"

#include <fmt/core.h>

#include <cstdint>
#include <map>

namespace engine {
namespace {

int LittleEndianAt(const std::string& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    // Goes from the highest byte down: 44 AC 00 00 in hexadecimal gives 0xAC44, which is 44100.
    for (int i = 3; i >= 0; --i) value = value << 8 | std::uint8_t(bytes[offset + i]);
    return int(value);
}

// Setting up a decoder takes a millisecond, too long for every sound of a scene. The first page of the file has the
// format and the last one the length.
SoundInfo ReadSound(std::string_view name) {
    constexpr std::size_t CODEC_AT = 28, CHANNELS_AT = 39, RATE_AT = 40, FIRST_PAGE_SIZE = 58;
    constexpr std::size_t FLAGS_AT = 5, POSITION_AT = 6, PAGE_HEADER_SIZE = 27;
    constexpr int LAST_PAGE = 4;

    const std::string path = fmt::format("sounds/{}.ogg", name);
    SoundInfo info{.Name = std::string(name), .File = Assets::Read(path)};
    const std::string& file = info.File;
    if (file.size() > FIRST_PAGE_SIZE && file.starts_with("OggS") && file.compare(CODEC_AT, 7, "\1vorbis") == 0) {
        // The search starts where a whole page header still fits, so the reads below stay inside
        // the file.
        const std::size_t page = file.rfind("OggS", file.size() - PAGE_HEADER_SIZE);
        info.Channels = std::uint8_t(file[CHANNELS_AT]);
        info.Rate = LittleEndianAt(file, RATE_AT);
        // Without the mark of a last page the length stays 0, and a file that was cut short is
        // refused below.
        if (file[page + FLAGS_AT] & LAST_PAGE) info.Frames = LittleEndianAt(file, page + POSITION_AT);
    }
    if (info.Frames <= 0 || info.Rate <= 0 || info.Channels < 1 || info.Channels > 2)
        throw DataError(fmt::format("{}: not a whole Ogg Vorbis file in mono or stereo", Assets::FullPath(path)));
    return info;
}

} // namespace

Sound Sound::Load(std::string_view name) {
    // Entries of a map do not move when others are added, which keeps the handles' pointers valid.
    static std::map<std::string, SoundInfo, std::less<>> loaded;
    auto found = loaded.find(name);
    if (found == loaded.end()) found = loaded.emplace(name, ReadSound(name)).first;
    return Sound(&found->second);
}

Sound Sound::Load(const Data& name) {
    if (!name) return {};
    const std::string text = name.String();
    try {
        return Load(std::string_view(text));
    } catch (const DataError& fault) {
        name.Fail(fault.what());
    }
}

const std::string& Sound::Name() const {
    static const std::string SILENCE;
    return _info ? _info->Name : SILENCE;
}

float Sound::Seconds() const {
    return _info ? float(_info->Frames) / float(_info->Rate) : 0;
}

} // namespace engine
