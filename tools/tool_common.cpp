#include "tool_common.h"

#include "text/forms.h"

namespace kestrow::tool {

std::optional<std::string> Arguments::option(const std::string& name) const {
    const auto found = options.find(name);
    return found == options.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::optional<Arguments> ParseArguments(const std::vector<std::string>& raw,
                                        const std::set<std::string>& known, Output& output) {
    Arguments arguments;
    for (size_t i = 0; i < raw.size(); ++i) {
        const std::string& word = raw[i];
        if (word.size() < 3 || word.compare(0, 2, "--") != 0) {
            arguments.positional.push_back(word);
            continue;
        }
        if (known.count(word) == 0) {
            UsageError(output, "知らないオプションです: " + word);
            return std::nullopt;
        }
        if (i + 1 >= raw.size()) {
            UsageError(output, "オプション " + word + " に値がありません");
            return std::nullopt;
        }
        if (!arguments.options.emplace(word, raw[i + 1]).second) {
            UsageError(output, "オプション " + word + " が二度指定されています");
            return std::nullopt;
        }
        ++i;
    }
    return arguments;
}

int BadInput(Output& output, const std::string& message) {
    output.err = message + "\n";
    return kExitBadInput;
}

int UsageError(Output& output, const std::string& message) {
    output.err = message + "\n";
    return kExitUsage;
}

std::optional<int> ParseNumber(const std::string& text) {
    if (!IsIntegerText(text)) {
        return std::nullopt;
    }
    return IntOrDefault(text, 0);
}

}  // namespace kestrow::tool
