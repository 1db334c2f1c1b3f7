/*
 * Collects sheets and pictures, then paints and saves those whose path holds a given word, in two
 * rounds of jobs spread over threads. The first round paints and saves the pictures and paints the
 * frames of the sheets; the second packs each sheet, assembles its image and writes its data. The
 * second may start only when the first has ended, because it reads every frame's canvas and traced
 * outline. Within a round the jobs need no lock, since each frame job touches only its own frame
 * and canvas slot.
 */
#include "Toolkit/portfolio.h"

#include "Toolkit/outline.h"
#include "Toolkit/packer.h"
#include "Toolkit/pngWriter.h"
#include "Toolkit/sheetData.h"

#include <atomic>
#include <deque>
#include <future>
#include <thread>

namespace art {
namespace {

// Pixels to the unit in a painted canvas once reduced, and so in the "@2x" files.
constexpr int FINE_SCALE = 2;

using Jobs = std::vector<std::function<void()>>;

// Workers draw job numbers from one shared counter, so a long job holds up one thread and not the
// rest. At least one worker is started, as hardware_concurrency may return 0.
void runOnAllCores(const Jobs& jobs) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (unsigned core = 0; core < std::max(1u, std::thread::hardware_concurrency()); ++core) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t job = next++; job < jobs.size(); job = next++)
                jobs[job]();
        }));
    }
    // get rethrows what a job threw, which ends this call with that error. The remaining futures,
    // made by std::async, wait for their threads when destroyed, so no worker outlives the
    // counter.
    for (std::future<void>& worker : workers)
        worker.get();
}

Canvas painted(int width, int height, int scale, const Painter& paint) {
    Canvas canvas(width, height, scale);
    paint(canvas);
    return canvas.reduced(FINE_SCALE);
}

void save(const Canvas& canvas, const std::filesystem::path& stem) {
    std::filesystem::create_directories(stem.parent_path());
    writePng(canvas.reduced(1), stem.string() + ".png");
    writePng(canvas, stem.string() + "@2x.png");
}

std::string imagePath(const Sheet& sheet) {
    return "Profile3/" + sheet.name + sheet.imageSuffix;
}

// A sheet whose frames are painted apart, in any order, and then put together in index order.
class SheetInProgress {
public:
    explicit SheetInProgress(const Sheet& sheet) : sheet_(sheet), canvases_(sheet.frames.size()) {}

    void paint(std::size_t index) {
        Frame& frame = sheet_.frames[index];
        canvases_[index] = painted(frame.width, frame.height, sheet_.scale, frame.paint);
        // Tracing needs the painted canvas, so it happens here, and replaces any outline the frame
        // was given.
        if (frame.traced)
            frame.outline = {traceOutline(*canvases_[index])};
    }

    void finish(const std::filesystem::path& imagesFolder) {
        // Packing comes first, because the image needs the sheet's final height and the loop below
        // needs each frame's place.
        pack(sheet_);
        Canvas image(sheet_.width, sheet_.height, FINE_SCALE);
        for (std::size_t index = 0; index < canvases_.size(); ++index) {
            const Frame& frame = sheet_.frames[index];
            // A place is a top-left corner, but draw gets a centre: a 100 by 60 frame at 10, 20 is
            // centred 60, 50 from the image's low corner.
            const Vec centre = {frame.place->x + frame.width / 2.0, frame.place->y + frame.height / 2.0};
            image.draw(*canvases_[index], image.bounds().low + centre);
        }
        save(image, imagesFolder / imagePath(sheet_));
        writeSheetData(sheet_, imagesFolder / "GeneratedCode" / sheet_.folder);
    }

private:
    // A copy, because painting and packing change outlines, places and height while the portfolio
    // stays const.
    Sheet sheet_;
    std::vector<std::optional<Canvas>> canvases_;
};

} // namespace

void Portfolio::add(Sheet sheet) {
    sheets_.push_back(std::move(sheet));
}

void Portfolio::add(Picture picture) {
    pictures_.push_back(std::move(picture));
}

// An empty `word` is found in every path, so it selects everything.
void Portfolio::write(const std::filesystem::path& imagesFolder, const std::string& word) const {
    Jobs painting;
    Jobs finishing;
    for (const Picture& picture : pictures_) {
        if (picture.path.find(word) == std::string::npos)
            continue;
        painting.push_back([&] {
            save(painted(picture.width, picture.height, picture.scale, picture.paint), imagesFolder / picture.path);
        });
    }
    // The jobs keep references to these elements; a deque leaves them in place as it grows at its
    // end, where a vector would move them.
    std::deque<SheetInProgress> inProgress;
    for (const Sheet& sheet : sheets_) {
        if (imagePath(sheet).find(word) == std::string::npos)
            continue;
        SheetInProgress& work = inProgress.emplace_back(sheet);
        for (std::size_t index = 0; index < sheet.frames.size(); ++index)
            painting.push_back([&work, index] { work.paint(index); });
        finishing.push_back([&] { work.finish(imagesFolder); });
    }
    runOnAllCores(painting);
    runOnAllCores(finishing);
}

} // namespace art
