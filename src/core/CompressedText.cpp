#include "core/CompressedText.h"

#include <algorithm>
#include <cerrno>

#include "platform/device/TextServices.h"

extern "C" {
#include <lzf.h>
}

namespace tez {

std::string Compress(std::string_view text) {
  if (text.empty()) return {};
  // LZF grows its input by at most one byte in 32, and wants a few bytes to spare.
  std::string block(text.size() + text.size() / 16 + 16, '\0');
  block.resize(lzf_compress(text.data(), text.size(), block.data(), block.size()));
  return TextServices::ToBase64(block);
}

std::optional<std::string> Decompress(std::string_view compressed) {
  const std::optional<std::string> block = TextServices::FromBase64(compressed);
  if (!block || block->empty()) return std::nullopt;

  // The block does not say how long its text is.
  std::string text;
  while (text.size() < kMaxDecompressedBytes) {
    text.resize(std::min(2 * std::max(text.size(), block->size()), kMaxDecompressedBytes));
    const unsigned length = lzf_decompress(block->data(), block->size(), text.data(), text.size());
    if (length > 0) return TextServices::RepairUtf8({text.data(), length});
    if (errno != E2BIG) break;
  }
  return std::nullopt;
}

}  // namespace tez
