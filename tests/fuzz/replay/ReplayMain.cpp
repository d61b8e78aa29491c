// The fuzz targets' driver in the normal (gcc) build, so the suite exercises every target without
// libFuzzer: it replays the seed corpus (files, or folders of files, given as arguments) and then a
// fixed number of inputs drawn from a seeded generator, half of them mutations of corpus entries.
// The same arguments give the same inputs on every run.
//   <name>_fuzz [-runs=N] [-seed=S] [corpus folder or file ...]
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
// Present when a sanitizer runtime is linked: it then reports faults itself and calls back before exit.
extern "C" __attribute__((weak)) void __sanitizer_set_death_callback(void (*callback)(void));

namespace {

using Input = std::vector<uint8_t>;

void addFile(const std::filesystem::path& path, std::vector<Input>& corpus) {
    std::ifstream file(path, std::ios::binary);
    corpus.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<Input> readCorpus(const std::vector<std::string>& places) {
    std::vector<Input> corpus;
    for (const std::string& place : places) {
        if (!std::filesystem::is_directory(place)) {
            addFile(place, corpus);
            continue;
        }
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(place))
            if (entry.is_regular_file()) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files) addFile(file, corpus);
    }
    return corpus;
}

// The input being run, written out when it crashes the target so the crash can be replayed:
// `<name>_fuzz <file>`.
const Input* current = nullptr;

void saveCurrentInput() {
    static const char kName[] = "fuzz-crash-input";
    if (current) {
        const int fd = ::open(kName, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            (void)!::write(fd, current->data(), current->size());
            ::close(fd);
            static const char kNote[] = "the failing input is in ./fuzz-crash-input\n";
            (void)!::write(2, kNote, sizeof kNote - 1);
        }
    }
}

void saveCurrentInputAndDie(int signal) {
    saveCurrentInput();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void run(const Input& input) {
    current = &input;
    LLVMFuzzerTestOneInput(input.data(), input.size());
    current = nullptr;
}

class Generator {
  public:
    explicit Generator(uint64_t seed) : random_(seed) {}

    Input next(const std::vector<Input>& corpus) {
        if (corpus.empty() || below(2) == 0) return fresh();
        Input input = corpus[below(corpus.size())];
        const size_t edits = 1 + below(4);
        for (size_t i = 0; i < edits; ++i) mutate(input, corpus);
        return input;
    }

  private:
    size_t below(size_t bound) { return bound == 0 ? 0 : size_t(random_() % bound); }
    uint8_t byte() { return uint8_t(random_()); }
    // Printable text half the time: most targets read text, and random bytes rarely get past a parser.
    uint8_t character(bool printable) { return printable ? uint8_t(' ' + below(95)) : byte(); }

    Input fresh() {
        const bool printable = below(2) == 0;
        Input input(below(below(8) == 0 ? 4096 : 256));
        for (uint8_t& b : input) b = character(printable);
        return input;
    }

    void mutate(Input& input, const std::vector<Input>& corpus) {
        switch (below(5)) {
            case 0:  // change a byte
                if (!input.empty()) input[below(input.size())] = character(below(2) == 0);
                break;
            case 1: {  // insert a few bytes
                const size_t at = below(input.size() + 1);
                Input bytes(1 + below(8));
                for (uint8_t& b : bytes) b = character(below(2) == 0);
                input.insert(input.begin() + long(at), bytes.begin(), bytes.end());
                break;
            }
            case 2: {  // erase a range
                if (input.empty()) break;
                const size_t at = below(input.size());
                const size_t count = 1 + below(std::min<size_t>(16, input.size() - at));
                input.erase(input.begin() + long(at), input.begin() + long(at + count));
                break;
            }
            case 3: {  // repeat a range
                if (input.empty()) break;
                const size_t at = below(input.size());
                const size_t count = 1 + below(std::min<size_t>(32, input.size() - at));
                const Input range(input.begin() + long(at), input.begin() + long(at + count));
                input.insert(input.begin() + long(at), range.begin(), range.end());
                break;
            }
            default: {  // splice in a piece of another entry
                const Input& other = corpus[below(corpus.size())];
                if (other.empty()) break;
                const size_t from = below(other.size());
                const size_t count = 1 + below(other.size() - from);
                input.insert(input.begin() + long(below(input.size() + 1)), other.begin() + long(from),
                             other.begin() + long(from + count));
            }
        }
    }

    std::mt19937_64 random_;
};

}  // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    long runs = 1000;
    uint64_t seed = 1;
    std::vector<std::string> places;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("-runs=", 0) == 0)
            runs = std::strtol(argument.c_str() + 6, nullptr, 10);
        else if (argument.rfind("-seed=", 0) == 0)
            seed = std::strtoull(argument.c_str() + 6, nullptr, 10);
        else
            places.push_back(argument);
    }
    std::signal(SIGABRT, saveCurrentInputAndDie);
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(saveCurrentInput);
    else
        for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, saveCurrentInputAndDie);
    const std::vector<Input> corpus = readCorpus(places);
    for (const Input& input : corpus) run(input);
    Generator generator(seed);
    for (long i = 0; i < runs; ++i) run(generator.next(corpus));
    std::printf("%zu corpus inputs and %ld generated inputs (seed %llu) ran clean\n", corpus.size(), runs,
                static_cast<unsigned long long>(seed));
    return 0;
}
