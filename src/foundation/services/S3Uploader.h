#pragma once

#include <string>

namespace qs {

/// Sends photos to the bucket that the settings name under [photos].
struct S3Uploader {
    /// Returns at once. Nothing is retried, and a failure is only logged.
    static void UploadFileToAWS3(const std::string& fileName, const std::string& fileRawBytes);
};

}  // namespace qs
