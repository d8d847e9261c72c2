#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Compressed text is the Base64 of one raw LZF block, with no header, of a text's UTF-8 bytes.
namespace tez {

// Hundreds of times the largest payload, and no threat to memory.
inline constexpr std::size_t kMaxDecompressedBytes = std::size_t{64} << 20;

std::string Compress(std::string_view text);
// None for an empty text, and for one that is malformed or expands beyond kMaxDecompressedBytes.
std::optional<std::string> Decompress(std::string_view compressed);

}  // namespace tez
