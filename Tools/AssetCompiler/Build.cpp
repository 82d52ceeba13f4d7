/*
 * Finds the source files, makes one job of each, and runs the jobs on several threads that cut
 * drawings or copy files. Afterwards a single thread writes two tables derived from the results,
 * looks for clashing names, deletes files that no job lists, and saves a manifest. The manifest
 * keeps each job's fingerprint and outputs, which lets the next build skip unchanged sources. A
 * job that fails records its error and gets no manifest entry, so it is tried again next time.
 */
#include "Build.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "Layout.h"

namespace assets {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// Folders that the game searches.
const fs::path LAYOUTS = "ObjectLayers", CUT_PICTURES = "ObjectLayers/Images", LOOSE_PICTURES = "Images",
               SOUNDS = "Sound", PARTICLES = "Particle", TABLES = "CsvData";

/// One source file and the files that it became, relative to the resource folder.
struct Job {
    // The first is the full path of the source, the second a folder relative to the resources.
    fs::path source, folder;
    // A job with a non-empty error has failed. The jobs for the generated tables have no
    // fingerprint, as they are written anew in each build.
    std::string fingerprint = {}, error = {};
    std::vector<std::string> outputs = {};
};

void write(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    // The stream buffers its output, so without the flush a full disk would go unnoticed until the
    // destructor, which reports nothing.
    if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

class Builder {
public:
    Builder(const fs::path& source, const fs::path& target, std::string version)
        : source(source), resources(target / "res"), manifestFile(target / "manifest.json"), version(version) {
        // Neither writing nor copying a file creates its folder. ObjectLayers itself comes into
        // being as the parent of its Images.
        for (const auto& folder : {CUT_PICTURES, LOOSE_PICTURES, SOUNDS, PARTICLES, TABLES}) {
            fs::create_directories(resources / folder);
        }
        // With exceptions turned off, a missing or broken manifest gives a value in which no key
        // is found, so everything is simply built again.
        manifest = json::parse(std::ifstream(manifestFile), nullptr, false);
    }

    // The order matters. The tables read the outputs of finished jobs and add jobs of their own,
    // which must exist before names are checked and leftovers are deleted; otherwise the new
    // tables would be deleted too.
    BuildReport run() {
        collect("Art/layouts", {".svg"}, LAYOUTS);
        collect("Art/pictures", {".svg"}, LOOSE_PICTURES);
        collect("Sound", {".mp3", ".m4a"}, SOUNDS);
        collect("Particles", {".plist"}, PARTICLES);
        collect("Tables", {".csv"}, TABLES);
        runJobs();
        listPreloads();
        listTextSizes();
        checkNames();
        removeLeftovers();

        BuildReport report{redone, {}};
        // Starts as an object so that a build without jobs writes {} and not null.
        json built = json::object();
        for (const Job& job : jobs) {
            if (job.error.empty()) {
                built[key(job)] = {{"fingerprint", job.fingerprint}, {"outputs", job.outputs}};
            } else {
                report.errors.push_back(key(job) + ": " + job.error);
            }
        }
        write(manifestFile, built.dump(1));
        return report;
    }

private:
    std::string key(const Job& job) const { return job.source.lexically_relative(source); }

    void collect(const fs::path& from, const std::set<fs::path>& extensions, const fs::path& folder) {
        if (!fs::exists(source / from)) return;
        // The set sorts the files, so jobs have the same order whatever order the file system
        // lists them in.
        std::set<fs::path> found;
        for (const fs::path& file : fs::recursive_directory_iterator(source / from)) {
            // Files directly in a folder named "parts" are no drawings of their own; others splice
            // them in with data-include. Extensions are compared with their case, so ".SVG" is not
            // taken.
            if (extensions.contains(file.extension()) && file.parent_path().filename() != "parts") found.insert(file);
        }
        for (const fs::path& file : found) jobs.push_back({file, folder});
    }

    void runJobs() {
        // Each worker draws the next index from this counter, so no two work on the same job and a
        // slow drawing holds up only one of them. The vector of jobs must not grow meanwhile.
        std::atomic<size_t> next = 0;
        // The number of cores may be reported as 0, which would leave no worker at all. Being
        // declared after the counter, the threads are joined before it is destroyed, and the
        // function returns only when they are done.
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (auto& worker : workers) {
            worker = std::jthread([&] {
                for (size_t i; (i = next++) < jobs.size();) {
                    // An exception that left the thread's function would end the whole program.
                    try {
                        jobs[i].source.extension() == ".svg" ? compile(jobs[i]) : copy(jobs[i]);
                    } catch (const std::exception& error) {
                        jobs[i].error = error.what();
                    }
                }
            });
        }
    }

    /// Takes over the outputs of the last build if they were made from the same input.
    bool reuse(Job& job) const {
        const auto last = manifest.find(key(job));
        if (last == manifest.end() || last->value("fingerprint", "") != job.fingerprint) return false;
        const auto outputs = last->value("outputs", job.outputs);
        // The fingerprint alone is not enough: if someone deleted an output, the job must run
        // again.
        if (!std::ranges::all_of(outputs, [&](const auto& file) { return fs::exists(resources / file); })) return false;
        job.outputs = outputs;
        return true;
    }

    // Recording a file goes together with naming it, so that removeLeftovers cannot take a file
    // just written for a leftover.
    fs::path output(Job& job, const fs::path& file) const {
        job.outputs.push_back(file);
        return resources / file;
    }

    void copy(Job& job) const {
        // Copied files are compared by their time of change, not by their content.
        job.fingerprint = std::to_string(fs::last_write_time(job.source).time_since_epoch().count());
        if (reuse(job)) return;
        // Subfolders are dropped: Sound/a/x.mp3 and Sound/b/x.mp3 both become Sound/x.mp3, a clash
        // that checkNames reports.
        fs::copy_file(job.source, output(job, job.folder / job.source.filename()),
                      fs::copy_options::overwrite_existing);
    }

    void compile(Job& job) {
        Drawing drawing(job.source, files);
        // The text already contains the parts and props in use, so a change to one of them redoes
        // just the drawings that show it. It has to be taken before cutting, which adds ids to the
        // drawing.
        job.fingerprint = fingerprint(version + drawing.text());
        if (reuse(job)) return;
        if (++redone % 25 == 0) std::cout << std::to_string(redone) + " drawings cut\n" << std::flush;

        if (job.folder == LOOSE_PICTURES) {
            for (const auto& [name, picture] : cutSheet(drawing)) picture.save(output(job, LOOSE_PICTURES / name));
            return;
        }
        const LayoutNode root = cutLayout(drawing);
        savePictures(job, root);
        write(output(job, LAYOUTS / job.source.filename().replace_extension(".csb")), toJson(root).dump());
    }

    void savePictures(Job& job, const LayoutNode& node) const {
        if (node.picture.surface) {
            // The picture is recorded even if the file exists already. Layouts may share a
            // picture, and each must list it, or it would vanish together with the one that first
            // made it.
            const fs::path file = output(job, CUT_PICTURES / node.picture.contentName());
            if (!fs::exists(file)) node.picture.save(file);
        }
        for (const LayoutNode& child : node.children) savePictures(job, child);
    }

    /// Writes the table of the pictures made from the drawings that Art/preload.txt names.
    void listPreloads() {
        Job list{source / "Art/preload.txt", TABLES};
        std::string table = "id,fileName";
        std::set<std::string> listed;
        std::ifstream names(list.source);
        for (std::string name; std::getline(names, name);) {
            if (name.empty() || name[0] == '#') continue;
            // Lines are paths under Art, such as layouts/View.svg, and must match a collected
            // source exactly.
            const auto job = std::ranges::find(jobs, source / "Art" / name, &Job::source);
            if (job == jobs.end()) {
                list.error = "no drawing " + name;
                continue;
            }
            for (const fs::path file : job->outputs) {
                // A picture that several layouts share is listed once. The id is the size of the
                // set after inserting, so ids run 1, 2, 3 without gaps.
                if (file.extension() == ".csb" || !listed.insert(file).second) continue;
                table += '\n' + std::to_string(listed.size()) + ',' + file.filename().string();
            }
        }
        write(output(list, TABLES / "FileName.csv"), table);
        // As a job, the table is kept by removeLeftovers, and a source table with the same name
        // counts as a clash. Adding it earlier could move the jobs that the loop above points
        // into.
        jobs.push_back(list);
    }

    /// Writes the table of the font sizes that the layouts' text is set in, so that the fonts can be made ready in
    /// each before a view needs them.
    void listTextSizes() {
        // Sorts the sizes and drops repeats: 30, 24 and 30 become id 1 for 24 and id 2 for 30.
        std::set<double> sizes;
        for (const Job& job : jobs) {
            if (job.folder != LAYOUTS || !job.error.empty()) continue;
            for (const fs::path file : job.outputs) {
                // Read back from the file because a reused layout was not cut in this build and
                // has no tree in memory.
                if (file.extension() == ".csb") addTextSizes(json::parse(std::ifstream(resources / file)), sizes);
            }
        }
        Job list{source / "Art/layouts", TABLES};
        std::string table = "id,size";
        int id = 0;
        for (const double size : sizes) table += '\n' + std::to_string(++id) + ',' + json(size).dump();
        write(output(list, TABLES / "TextSize.csv"), table);
        jobs.push_back(list);
    }

    static void addTextSizes(const json& node, std::set<double>& sizes) {
        if (const auto text = node.find("text"); text != node.end()) sizes.insert(text->at("size").get<double>());
        for (const json& child : node.value("children", json::array())) addTextSizes(child, sizes);
    }

    /// The game asks for files by their bare names. Cut pictures share a name only when they are the same.
    void checkNames() {
        // Maps each bare name to the first job that makes it. The pointers stay valid as no job is
        // added here.
        std::map<fs::path, Job*> makers;
        for (Job& job : jobs) {
            for (const fs::path file : job.outputs) {
                if (file.parent_path() == CUT_PICTURES) continue;
                // A sheet that uses one name twice clashes with itself and is reported as well.
                const auto [first, isNew] = makers.emplace(file.filename(), &job);
                if (isNew) continue;
                job.error = file.filename().string() + " is also built from " + key(*first->second);
                first->second->fingerprint.clear();  // its file may have been overwritten
            }
        }
    }

    // Gathers all files first and deletes afterwards, so the folder does not change under the
    // iterator. The manifest lies outside the resource folder and is not touched.
    void removeLeftovers() const {
        std::set<fs::path> leftovers;
        for (const auto& entry : fs::recursive_directory_iterator(resources)) {
            if (entry.is_regular_file()) leftovers.insert(entry);
        }
        for (const Job& job : jobs) {
            for (const auto& file : job.outputs) leftovers.erase(resources / file);
        }
        for (const fs::path& file : leftovers) fs::remove(file);
    }

    const fs::path source, resources, manifestFile;
    const std::string version;
    json manifest;
    // Shared by all workers; it does its own locking.
    SvgFiles files;
    std::vector<Job> jobs;
    std::atomic<int> redone = 0;
};

}  // namespace

BuildReport build(const fs::path& source, const fs::path& target, const std::string& version) {
    // Missing subfolders count as empty, so without this check a mistyped path would build nothing
    // and then delete the earlier results as leftovers.
    if (!fs::is_directory(source)) throw std::runtime_error("no folder " + source.string());
    return Builder(source, target, version).run();
}

}  // namespace assets
