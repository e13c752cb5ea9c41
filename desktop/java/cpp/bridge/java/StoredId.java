package cpp.bridge.java;

import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.util.HexFormat;

/** Random identifiers that last as long as the files that hold them. */
final class StoredId {
    private static final int RANDOM_BYTES = 16;
    private static final int DIGITS = 2 * RANDOM_BYTES;

    private StoredId() {}

    static String readOrCreate(File file) throws IOException {
        if (file.exists()) {
            String stored = new String(read(file, DIGITS), StandardCharsets.US_ASCII);
            if (isWellFormed(stored)) return stored;
        }
        // SecureRandom reads the same source, but loading it would slow the first launch.
        String id = HexFormat.of().formatHex(read(new File("/dev/urandom"), RANDOM_BYTES));
        try (FileOutputStream output = new FileOutputStream(file)) {
            output.write(id.getBytes(StandardCharsets.US_ASCII));
            output.getFD().sync();
        }
        return id;
    }

    private static byte[] read(File file, int count) throws IOException {
        byte[] bytes = new byte[count];
        try (InputStream input = new FileInputStream(file)) {
            input.readNBytes(bytes, 0, count);
        }
        return bytes;
    }

    private static boolean isWellFormed(String id) {
        for (char digit : id.toCharArray()) {
            if (!HexFormat.isHexDigit(digit)) return false;
        }
        return true;
    }
}
