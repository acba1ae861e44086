// kestrow-tool: the command line on Kestrow's core.
#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "使い方: kestrow-tool <コマンド> [引数...]\n"
    "  version    版を表示します\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string_view command = argv[1];
    if (command == "version") {
        std::cout << "Kestrow Ver1.54\n";
        return 0;
    }
    std::cerr << kUsage;
    return 2;
}
