#include "campus/media/GenerateMedia.h"

#include <atomic>
#include <future>

#include "campus/media/Synthesiser.h"
#include "campus/media/TitleFilm.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/desktop/Ogg.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Peer.h"
#include "engine/core/RecordJson.h"
#include "engine/ui/desktop/FreeTypeFonts.h"
#include "engine/video/desktop/VideoWriter.h"
#include "engine/web/Url.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

constexpr int filmSampleRate = 24000;

/// The making of one file.
struct Job {
    std::string file;    ///< Relative to the generated folder.
    std::string recipe;  ///< All the data that it is made from.
    std::function<void(const fs::path&)> make;
};

Json ReadContent(const std::string& name) {
    return Json::Parse(ReadFile(Paths::Content() / name).value_or(""), name);
}

Job SoundJob(std::string file, const Json& entry, Performance performance) {
    return {std::move(file), entry.ToText(),
            [score = FromJson<Score>(entry), performance](const fs::path& path) {
                WriteFile(path, EncodeOgg(Synthesise(score, performance)));
            }};
}

void AddSounds(std::vector<Job>& jobs, const Json& sounds) {
    const SoundBank bank;
    for (const Json& entry : sounds["events"].Items()) {
        const SoundEvent& event = *bank.Find(entry["path"].AsText());
        const bool loops = !event.parameter.empty();
        for (int take = 0; take < event.takes; ++take)
            jobs.push_back(SoundJob("sounds/" + event.FileOf(take), entry,
                                    {.take = take, .channels = loops ? 2 : 1, .loops = loops}));
    }
    for (const Json& piece : sounds["music"].Items())
        jobs.push_back(
            SoundJob("site/music/" + piece["name"].AsText() + ".ogg", piece, {.channels = 2, .peak = 0.6F}));
}

void WriteFilm(const fs::path& path, const FilmScript& script, const TitleFilm& film, const Score& score) {
    std::vector<fs::path> files{path};
    if (script.streamSeconds > 0) files.push_back(path.parent_path() / script.name / "index.m3u8");
    VideoWriter writer(files, {Slide::width, Slide::height, script.picturesPerSecond, filmSampleRate});

    const std::vector<std::int16_t> music =
        Synthesise(score, {.sampleRate = filmSampleRate, .peak = 0.6F}).samples;
    const auto pictures = std::size_t(film.Seconds() * float(script.picturesPerSecond));
    const float samples = film.Seconds() * filmSampleRate;
    std::size_t sample = 0;
    for (std::size_t picture = 0; picture < pictures; ++picture) {
        std::vector<std::int16_t> sound;
        for (; sample < (picture + 1) * filmSampleRate / script.picturesPerSecond; ++sample) {
            const float fade = SmoothStep(0, filmSampleRate * 1.5F, samples - float(sample));
            sound.push_back(std::int16_t(float(music[sample % music.size()]) * fade));
        }
        writer.Write(film.PictureAt(float(picture) / float(script.picturesPerSecond)).Pixels(), sound);
    }
    writer.Finish();
}

Json MusicFor(const Json& video, const Json& sounds) {
    for (const Json& piece : sounds["music"].Items()) {
        if (piece["name"].AsText() == video["music"].AsText()) return piece;
    }
    video["music"].Fail("sounds.json has no music of that name");
}

void AddFilms(std::vector<Job>& jobs, const Json& sounds) {
    for (const Json& entry : ReadContent("videos.json")["videos"].Items()) {
        const auto script = FromJson<FilmScript>(entry);
        const Json music = MusicFor(entry, sounds);
        try {
            jobs.push_back({"site/videos/" + script.name + ".mp4", entry.ToText() + music.ToText(),
                            [script, film = TitleFilm(script), score = FromJson<Score>(music)](
                                const fs::path& path) { WriteFilm(path, script, film, score); }});
        } catch (const std::invalid_argument& fault) {
            entry.Fail(fault.what());
        }
    }
}

void RunUnlessFresh(const Job& job, const std::string& sourceVersion) {
    const fs::path path = Paths::Generated() / job.file;
    const fs::path record = Paths::Generated() / "recipes" / UrlEscape(job.file);
    if (fs::exists(path) && ReadFile(record) == sourceVersion + job.recipe) return;
    fs::remove(record);
    try {
        job.make(path);
    } catch (const std::exception& fault) {
        throw std::runtime_error(Format("Cannot make {}: {}", job.file, fault.what()));
    }
    WriteFile(record, sourceVersion + job.recipe);
}

}  // namespace

void GenerateMedia(const std::string& sourceVersion) {
    Peer peer({.name = "media"});
    const Peer::Scope scope(peer);
    InstallFonts();

    // The films come first because they take longest.
    std::vector<Job> jobs;
    const Json sounds = ReadContent("sounds.json");
    AddFilms(jobs, sounds);
    AddSounds(jobs, sounds);

    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1U, 4U));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i; (i = next++) < jobs.size();) RunUnlessFresh(jobs[i], sourceVersion);
        });
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace qs
